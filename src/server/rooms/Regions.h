#pragma once

#include <memory>
#include <mutex>

#include "platform/json/Json.h"
#include "platform/net/UdpHost.h"
#include "platform/storage/Config.h"

namespace rz::server {

class Relay;
struct Site;

// The relays that this server tells players of: its own, which it owns and starts when it is first needed, and those
// of other regions that the configuration names. Usable from any thread.
class Regions {
public:
    // `own` is where the relay listens, unless the configuration names a port. Throws an Error for a bad setting.
    Regions(Site& site, UdpAddress own);
    ~Regions();

    // Throws an Error when the relay cannot start.
    Json List();

private:
    const Config& _config;
    std::string _ownRegion;
    UdpAddress _own;
    Json::Array _others;
    std::mutex _mutex;
    std::unique_ptr<Relay> _relay;
};

} // namespace rz::server
