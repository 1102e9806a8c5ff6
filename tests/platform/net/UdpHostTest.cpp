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

// A case is named by its name.
template <class Case>
    requires requires(const Case& plan) { plan.bounds; }
void PrintTo(const Case& plan, std::ostream* out) {
    *out << plan.name;
}

// Clients of a listener, each on a socket of its own.
template <class Case>
class UdpHostClientsTest : public testing::TestWithParam<Case> {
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
    // A client from each address, in order; false if one could not connect.
    bool ConnectAll(const std::vector<std::string>& addresses) {
        for (const std::string& address : addresses) {
            const auto peer = Connect(clients.emplace_back(1, 1 << 16, UdpAddress{address, 0}));
            if (!peer) return false;
            peers.push_back(*peer);
        }
        return true;
    }
    int IndexOf(const UdpHost::Peer& peer) const {
        return static_cast<int>(std::ranges::find(peers, peer) - peers.begin());
    }

    UdpHost listener{8, 1 << 16, UdpAddress{"127.0.0.1", 0}};
    std::deque<UdpHost> clients;
    std::vector<UdpHost::Peer> peers;
};

// Clients that acknowledge nothing once they are connected, so that whatever is sent to them keeps waiting.
class UdpHostQueueTest : public UdpHostClientsTest<QueueCase> {};

TEST_P(UdpHostQueueTest, ABoundCutsTheOneToBlame) {
    const QueueCase& plan = GetParam();
    listener.BoundQueues(plan.bounds);
    ASSERT_TRUE(ConnectAll(plan.addresses));

    const std::string bytes(4000, 'x');
    for (const Sent& sent : plan.sends) {
        listener.Send(peers[sent.to], bytes, Delivery::Reliable,
                      sent.from ? std::optional(peers[*sent.from]) : std::nullopt);
    }
    std::set<int> cut;
    while (const auto happening = listener.Poll()) {
        if (happening->kind != Kind::Disconnected) continue;
        cut.insert(IndexOf(happening->peer));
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

struct Arriving {
    int from;
    size_t bytes;
    // A finished packet is taken as it comes, and holds nothing after.
    bool finished = false;
};

struct IncomingCase {
    std::string name;
    UdpHost::IncomingBounds bounds;
    // Of each client.
    std::vector<std::string> addresses;
    std::vector<Arriving> packets;
    std::set<int> cut;
    // What each client that is kept still has arriving.
    std::vector<size_t> incoming;
};

class UdpHostIncomingTest : public UdpHostClientsTest<IncomingCase> {};

TEST_P(UdpHostIncomingTest, ABoundCutsWhoeverHoldsMost) {
    const IncomingCase& plan = GetParam();
    listener.BoundIncoming(plan.bounds);
    ASSERT_TRUE(ConnectAll(plan.addresses));

    size_t finished = 0;
    for (const Arriving& packet : plan.packets) {
        UdpHost& client = clients[static_cast<size_t>(packet.from)];
        if (packet.finished) {
            client.Send(0, std::string(packet.bytes, 'x'));
            ++finished;
        } else {
            client.SendAllButLastPiece(0, packet.bytes);
        }
    }
    std::set<int> cut;
    size_t taken = 0;
    for (int tries = 0; tries < 1000 && (tries < 20 || taken < finished); ++tries, listener.Wait(2)) {
        for (UdpHost& client : clients) {
            while (client.Poll()) {
            }
            client.Flush();
        }
        while (const auto happening = listener.Poll()) {
            taken += happening->kind == Kind::Received;
            if (happening->kind == Kind::Disconnected) cut.insert(IndexOf(happening->peer));
        }
    }
    EXPECT_EQ(taken, finished);
    EXPECT_EQ(cut, plan.cut);
    for (size_t client = 0; client < plan.incoming.size(); ++client) {
        if (!plan.cut.contains(static_cast<int>(client)))
            EXPECT_EQ(listener.Incoming(peers[client]), plan.incoming[client]) << client;
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, UdpHostIncomingTest,
                         testing::Values(
                             // The third packet is never started, and nobody is cut for it.
                             IncomingCase{"OnePeer",
                                          {.peer = 50'000, .address = 100'000},
                                          {"127.0.0.2"},
                                          {{0, 40'000}, {0, 40'000}, {0, 40'000}},
                                          {},
                                          {80'000}},
                             // The one that passes the bound holds little, and is kept; so is the other address.
                             IncomingCase{"OneAddress",
                                          {.address = 100'000},
                                          {"127.0.0.2", "127.0.0.2", "127.0.0.3"},
                                          {{0, 40'000}, {0, 40'000}, {2, 40'000}, {1, 30'000}},
                                          {0},
                                          {0, 30'000, 40'000}},
                             IncomingCase{"Everyone",
                                          {.total = 100'000},
                                          {"127.0.0.2", "127.0.0.3", "127.0.0.4"},
                                          {{0, 60'000}, {1, 30'000}, {2, 20'000}},
                                          {0},
                                          {0, 30'000, 20'000}},
                             // Twice either bound comes in, but each packet is finished and taken, and frees its share.
                             IncomingCase{"Taken",
                                          {.address = 200'000, .total = 200'000},
                                          {"127.0.0.2"},
                                          {{0, 30'000},
                                           {0, 60'000, true},
                                           {0, 60'000, true},
                                           {0, 60'000, true},
                                           {0, 60'000, true},
                                           {0, 60'000, true},
                                           {0, 60'000, true}},
                                          {},
                                          {30'000}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace rz
