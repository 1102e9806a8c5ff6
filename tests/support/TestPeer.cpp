/*
 * Plays a relay client that sends one request at a time, each blocking until the link drops its
 * token. Heard and Hears drain the same queue, so what one takes the other never sees.
 */
#include "support/TestPeer.h"

#include <algorithm>

namespace rz {

using namespace RoomProtocol;
using namespace std::chrono_literals;

TestPeer::TestPeer(const UdpAddress& relay, std::string_view version) : link(relay) {
    Send(Request::Hello, version);
    link.TakeMessages();
}

void TestPeer::SendBytes(std::string bytes) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> unanswered = token;
    // The link now holds the only strong reference, so the weak one expires when the link lets go.
    link.Send(std::move(bytes), std::move(token));
    while (!unanswered.expired()) std::this_thread::sleep_for(200us);
}

void TestPeer::Create(const std::string& room, int limit, const RoomProperties& listed,
                      const RoomProperties& unlisted) {
    Send(Request::CreateRoom, "Host", room, limit, listed, unlisted);
}

void TestPeer::Join(const std::string& room, const std::string& key, const std::string& name) {
    Send(Request::JoinRoom, name, room, key);
}

std::vector<std::string> TestPeer::Heard() {
    // The state of no object changes nothing, and its answer comes after everything else.
    Send(Request::State, -1, "");
    return link.TakeMessages();
}

bool TestPeer::Hears(const std::string& notice) {
    for (int tries = 0; tries < 4000; ++tries, std::this_thread::sleep_for(5ms)) {
        // Each take empties the queue, so notices behind the match are lost too. 4000 tries of 5
        // ms give at least 20 seconds.
        if (std::ranges::count(link.TakeMessages(), notice) > 0) return true;
    }
    return false;
}

} // namespace rz
