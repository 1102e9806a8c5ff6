/*
 * Answers which relays a player can use. The constructor reads the settings and the other regions'
 * entries; List adds this server's own relay, which it starts at the first call that needs it.
 */
#include "server/rooms/Regions.h"

#include "platform/core/Text.h"
#include "server/core/Call.h"
#include "server/rooms/Relay.h"

namespace rz::server {
namespace {

constexpr ConfigText ownRegion{"rooms.region", "eu"};
constexpr ConfigText otherRelays{"rooms.relays", ""};

// An empty host is this server, by whatever name the player reached it.
Json Entry(std::string_view region, std::string_view host, int port) {
    return Json::Object{{"Region", region}, {"Host", host}, {"Port", port}};
}

Reply ListRelays(Call& call) {
    return call.site.regions->List();
}

const Register<Endpoint> endpoints{{"/rooms/relays", Access::Anyone, ListRelays}};

} // namespace

Regions::Regions(Site& site, UdpAddress own)
    : _config(site.config), _ownRegion(site.config.Get(ownRegion)), _own(std::move(own)) {
    const Config& config = site.config;
    // The endpoint reaches this object through the site, so it has to stay in place while calls
    // are served.
    site.regions = this;
    _own.port = config.Get(ConfigKey<int>{"rooms.port", _own.port});
    // A host with a colon is IPv6: the wildcard becomes IPv4's wildcard, and another address
    // becomes IPv4 loopback.
    if (_own.host.find(':') != std::string::npos) _own.host = _own.host == "::" ? "0.0.0.0" : "127.0.0.1";

    const std::string others = config.Get(otherRelays);
    for (const std::string_view relay : Text::Words(others)) {
        const auto pieces = Text::Split(relay, ':');
        const auto port = pieces.size() == 3 ? Text::ToNumber<std::uint16_t>(pieces[2]) : std::nullopt;
        if (!port) throw Error("{}: \"{}\" is not REGION:HOST:PORT", otherRelays.name, relay);
        _others.push_back(Entry(pieces[0], pieces[1], *port));
    }
}

Regions::~Regions() = default;

Json Regions::List() {
    Json::Array relays = _others;
    if (_ownRegion.empty()) return relays;
    // Two first calls at once must not both start a relay. If its start throws, `_relay` stays
    // empty and the next call tries again.
    const std::lock_guard lock(_mutex);
    if (!_relay) _relay = std::make_unique<Relay>(_own, RelayLimits::Of(_config));
    relays.insert(relays.begin(), Entry(_ownRegion, "", _relay->Port()));
    return relays;
}

} // namespace rz::server
