#pragma once

#include "platform/net/RelayLink.h"
#include "platform/net/RoomProtocol.h"

namespace rz {

// A client of a relay that sends whatever a test likes.
class TestPeer {
public:
    explicit TestPeer(const UdpAddress& relay, std::string_view version = "v1.0.4");

    // Returns once the relay has dealt with it, or has thrown this peer out.
    void SendBytes(std::string bytes);
    template <class... Fields>
    void Send(RoomProtocol::Request kind, const Fields&... fields) {
        SendBytes(RoomProtocol::Message(kind, fields...));
    }

    void Create(const std::string& room, int limit = 8, const RoomProperties& listed = {},
                const RoomProperties& unlisted = {});
    void Join(const std::string& room, const std::string& key = {}, const std::string& name = "Guest");

    // All that the relay has sent since the last call.
    std::vector<std::string> Heard();
    // Waits for this notice, and forgets those before it. False if it does not come.
    bool Hears(const std::string& notice);

    RelayLink link;
};

} // namespace rz
