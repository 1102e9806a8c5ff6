/*
 * Keeps the run's Config in a service, constructed with the data folder from the engine's options.
 */
#include "platform/device/Configuration.h"

#include "platform/scene/Engine.h"

namespace rz {
namespace {

struct RunConfig {
    const Config config{Engine::Current().Options().dataFolder};
};

} // namespace

const Config& Configuration() {
    return Service<RunConfig>().config;
}

} // namespace rz
