#include "app/Game.h"

#include "data/settings/SettingsManager.h"
#include "platform/device/Configuration.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Scenes.h"

namespace rz {

Game::Game(GameOptions options)
    : _options(std::move(options)), _lock(_options.engine.dataFolder), _engine(_options.engine) {
    if (_options.offline) Reachability::Set(false);
    // Both are opened now, so that a folder which cannot be used stops the program with a message, and so that the
    // store of an older build is wiped before anything is written to it.
    Configuration();
    const SettingsManager store;
    Scenes::Load("Scenes/BundlesLoader.xml");
}

} // namespace rz
