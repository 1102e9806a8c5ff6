#include "platform/net/UdpHost.h"

#include <set>

#include "support/EngineTest.h"

namespace rz {
namespace {

using Kind = UdpHost::Happening::Kind;

struct Sent {
    int to;
    std::optional<int> from;
};

struct QueueCase {
    std::string name;
    UdpHost::QueueBounds bounds;
    // Of each client.
    std::vector<std::string> addresses;
    // Each of 4,000 bytes, in order.
    std::vector<Sent> sends;
    std::set<int> cut;
    // Of each client that is kept.
    std::vector<size_t> waiting;
};

void PrintTo(const QueueCase& plan, std::ostream* out) {
    *out << plan.name;
}

// Clients that acknowledge nothing once they are connected, so that whatever is sent to them keeps waiting.
class UdpHostQueueTest : public testing::TestWithParam<QueueCase> {
protected:
    // The listener's side of the connection, once both sides have it.
    std::optional<UdpHost::Peer> Connect(UdpHost& client) {
        client.Connect({"127.0.0.1", listener.Port()});
        std::optional<UdpHost::Peer> accepted;
        bool connected = false;
        for (int tries = 0; tries < 1000 && !(accepted && connected); ++tries, listener.Wait(5)) {
            if (const auto happening = listener.Poll(); happening && happening->kind == Kind::Connected)
                accepted = happening->peer;
            if (const auto happening = client.Poll(); happening && happening->kind == Kind::Connected) connected = true;
        }
        if (!connected) return {};
        return accepted;
    }

    UdpHost listener{8, 1 << 16, UdpAddress{"127.0.0.1", 0}};
    std::deque<UdpHost> clients;
    std::vector<UdpHost::Peer> peers;
};

TEST_P(UdpHostQueueTest, ABoundCutsTheOneToBlame) {
    const QueueCase& plan = GetParam();
    listener.BoundQueues(plan.bounds);
    for (const std::string& address : plan.addresses) {
        const auto peer = Connect(clients.emplace_back(1, 1 << 16, UdpAddress{address, 0}));
        ASSERT_TRUE(peer);
        peers.push_back(*peer);
    }

    const std::string bytes(4000, 'x');
    for (const Sent& sent : plan.sends) {
        listener.Send(peers[sent.to], bytes, Delivery::Reliable,
                      sent.from ? std::optional(peers[*sent.from]) : std::nullopt);
    }
    std::set<int> cut;
    while (const auto happening = listener.Poll()) {
        if (happening->kind != Kind::Disconnected) continue;
        cut.insert(static_cast<int>(std::ranges::find(peers, happening->peer) - peers.begin()));
    }
    EXPECT_EQ(cut, plan.cut);
    for (size_t client = 0; client < plan.waiting.size(); ++client) {
        if (!plan.cut.contains(static_cast<int>(client)))
            EXPECT_EQ(listener.Waiting(peers[client]), plan.waiting[client]) << client;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, UdpHostQueueTest,
    testing::Values(
        QueueCase{"ItsOwn", {.own = 10'000}, {"127.0.0.1"}, {{0, {}}, {0, {}}, {0, {}}}, {0}, {}},
        // What the cut sender would still have passed on is dropped, and another sender is served on.
        QueueCase{"PassedOn",
                  {.fromOne = 10'000},
                  {"127.0.0.1", "127.0.0.2", "127.0.0.3"},
                  {{0, 1}, {0, 1}, {0, 1}, {0, 2}, {0, 1}},
                  {1},
                  {12'000, 0, 0}},
        QueueCase{"OneAddress",
                  {.address = 10'000},
                  {"127.0.0.2", "127.0.0.2", "127.0.0.3"},
                  {{0, {}}, {1, {}}, {1, {}}, {2, {}}},
                  {1},
                  {4000, 0, 4000}},
        QueueCase{
            "Everyone", {.total = 10'000}, {"127.0.0.1", "127.0.0.2"}, {{0, {}}, {0, {}}, {1, {}}}, {0}, {0, 4000}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace rz
