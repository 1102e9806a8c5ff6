#include "platform/net/RelayLink.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/net/RoomProtocol.h"

namespace rz {
namespace {

using namespace RoomProtocol;

constexpr UdpHost::Peer relayPeer = 0;
constexpr int waitMilliseconds = 10;
// The relay gives up a connection that has said nothing for a few seconds.
constexpr auto stillHere = std::chrono::seconds(1);

} // namespace

// The relay adds the sender to what it passes on.
RelayLink::RelayLink(UdpAddress relay)
    : _host(1, LongestPacket + LongestMessage),
      _thread([this, relay = std::move(relay)](const std::stop_token& stop) { Run(stop, relay); }) {}

void RelayLink::Send(std::string message, Token untilAnswered) {
    const std::lock_guard lock(_mutex);
    if (_broken) return;
    _unsent.push_back(std::move(message));
    if (untilAnswered) {
        _unsent.push_back(Message(Request::Sync));
        _unanswered.push_back(std::move(untilAnswered));
    }
    if (!_connected) return;
    for (const std::string& unsent : std::exchange(_unsent, {})) _host.Send(relayPeer, unsent);
    _host.Flush();
}

void RelayLink::SendUnreliably(std::string_view message) {
    const std::lock_guard lock(_mutex);
    if (!_connected) return;
    _host.Send(relayPeer, message, Delivery::Unreliable);
    _host.Flush();
}

std::vector<std::string> RelayLink::TakeMessages() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_received, {});
}

bool RelayLink::IsBroken() const {
    const std::lock_guard lock(_mutex);
    return _broken;
}

std::optional<int> RelayLink::Ping() const {
    const std::lock_guard lock(_mutex);
    return _connected ? std::optional(_host.RoundTripMilliseconds(relayPeer)) : std::nullopt;
}

void RelayLink::Run(const std::stop_token& stop, UdpAddress relay) {
    try {
        relay.host = UdpHost::Resolve(relay.host);
        {
            const std::lock_guard lock(_mutex);
            _host.Connect(relay);
        }
        auto nextSign = std::chrono::steady_clock::now();
        while (!stop.stop_requested() && Reachability::IsReachable() && Serve()) {
            if (const auto now = std::chrono::steady_clock::now(); now >= nextSign) {
                nextSign = now + stillHere;
                SayStillHere();
            }
            _host.Wait(waitMilliseconds);
        }
    } catch (const Error& error) {
        Log::Warning("The relay cannot be reached: {}", error.what());
    }
    const std::lock_guard lock(_mutex);
    _connected = false;
    _broken = true;
    _unanswered.clear();
}

void RelayLink::SayStillHere() {
    const std::lock_guard lock(_mutex);
    if (!_connected) return;
    _host.Send(relayPeer, Message(Request::Sync));
    _host.Flush();
    // Its answer is nobody's.
    _unanswered.emplace_back();
}

bool RelayLink::Serve() {
    using Kind = UdpHost::Happening::Kind;
    const std::lock_guard lock(_mutex);
    while (auto happening = _host.Poll()) {
        if (happening->kind == Kind::Disconnected) {
            if (happening->reason == static_cast<int>(Refusal::Busy))
                Log::Warning("The relay takes no more connections from this address");
            return false;
        }
        if (happening->kind == Kind::Connected) {
            _connected = true;
            for (const std::string& unsent : std::exchange(_unsent, {})) _host.Send(relayPeer, unsent);
        } else if (happening->bytes != Message(Notice::Synced)) {
            _received.push_back(std::move(happening->bytes));
        } else if (!_unanswered.empty()) {
            _unanswered.pop_front();
        }
    }
    return true;
}

} // namespace rz
