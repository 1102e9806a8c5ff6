#include "devtools/RelayCrowd.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "platform/net/RoomProtocol.h"

namespace rz::RelayCrowd {
namespace {

using namespace RoomProtocol;
using namespace std::chrono;
using Clock = steady_clock;

constexpr std::string_view version = "v1.0.4";
// Fewer than an address may hold, as players behind one router would be.
constexpr int playersAnAddress = 25;

double SecondsSince(Clock::time_point start) {
    return duration<double>(Clock::now() - start).count();
}

// Connections from the addresses that a test names, all served on the caller's thread. Each answers the relay's
// pings, and says it is still there every second unless it is told to be silent.
class Swarm {
public:
    struct Connection {
        UdpHost* socket;
        UdpHost::Peer peer = 0;
        bool connected = false;
        bool gone = false;
        bool silent = false;
        std::deque<Clock::time_point> syncs;
        // The longest wait for an answer so far.
        double longestSync = 0;
        std::vector<int> refusals;
        // Applied from the room lists it hears: the players of each room.
        std::map<std::string, int> rooms;
        Clock::time_point lastSign = Clock::now();
    };

    explicit Swarm(UdpAddress relay) : _relay(std::move(relay)) {}

    // Returns the first connection's number.
    int Open(const std::string& from, int count) {
        const int first = static_cast<int>(_connections.size());
        UdpHost& socket = _sockets.emplace_back(count, LongestPacket + LongestMessage, UdpAddress{from, 0});
        for (int i = 0; i < count; ++i) {
            Connection& connection = _connections.emplace_back(Connection{.socket = &socket});
            connection.peer = socket.Connect(_relay);
            _byPeer[{&socket, connection.peer}] = first + i;
        }
        return first;
    }

    Connection& operator[](int index) { return _connections[index]; }
    int Count() const { return static_cast<int>(_connections.size()); }

    template <class... Fields>
    void Send(int index, Request kind, const Fields&... fields) {
        Connection& connection = _connections[index];
        if (!connection.connected || connection.gone) return;
        connection.socket->Send(connection.peer, Message(kind, fields...));
        if (kind == Request::Sync) connection.syncs.push_back(Clock::now());
    }

    void Pump() {
        for (UdpHost& socket : _sockets) {
            while (const auto happening = socket.Poll()) Take(socket, *happening);
        }
        const auto now = Clock::now();
        for (int index = 0; index < Count(); ++index) {
            Connection& connection = _connections[index];
            if (connection.silent || !connection.connected || now - connection.lastSign < seconds(1)) continue;
            connection.lastSign = now;
            Send(index, Request::Sync);
        }
        for (UdpHost& socket : _sockets) socket.Flush();
    }

    // Until every connection in [first, first + count) is up or gone, or that many seconds have passed.
    void AwaitConnected(int first, int count, double longest) {
        Await(first, count, longest, [](const Connection& connection) { return connection.connected; });
    }
    // Until those connections have had every answer.
    void AwaitAnswers(int first, int count, double longest) {
        Await(first, count, longest, [](const Connection& connection) { return connection.syncs.empty(); });
    }

    void PumpFor(double seconds) {
        const auto start = Clock::now();
        while (SecondsSince(start) < seconds) {
            Pump();
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    int Remaining(int first, int count) const {
        return static_cast<int>(std::count_if(_connections.begin() + first, _connections.begin() + first + count,
                                              [](const Connection& each) { return each.connected && !each.gone; }));
    }

private:
    void Await(int first, int count, double longest, const std::function<bool(const Connection&)>& done) {
        const auto start = Clock::now();
        const auto all = [&] {
            return std::all_of(_connections.begin() + first, _connections.begin() + first + count,
                               [&](const Connection& each) { return each.gone || done(each); });
        };
        while (!all() && SecondsSince(start) < longest) {
            Pump();
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    void Take(UdpHost& socket, const UdpHost::Happening& happening) {
        using Kind = UdpHost::Happening::Kind;
        const auto found = _byPeer.find({&socket, happening.peer});
        if (found == _byPeer.end()) return;
        Connection& connection = _connections[found->second];
        if (happening.kind == Kind::Connected) connection.connected = true;
        if (happening.kind == Kind::Disconnected) {
            connection.gone = true;
            if (happening.reason != 0) connection.refusals.push_back(happening.reason);
        }
        if (happening.kind != Kind::Received) return;
        try {
            PacketReader notice(happening.bytes);
            const auto kind = static_cast<Notice>(notice.Number());
            if (kind == Notice::Synced && !connection.syncs.empty()) {
                connection.longestSync = std::max(connection.longestSync, SecondsSince(connection.syncs.front()));
                connection.syncs.pop_front();
            } else if (kind == Notice::Refused) {
                connection.refusals.push_back(notice.Number());
            } else if (kind == Notice::RoomList) {
                notice.Number();
                while (!notice.AtEnd()) {
                    const std::string name = notice.Text();
                    const int players = notice.Number();
                    notice.Number();
                    notice.NamedValues();
                    if (players > 0)
                        connection.rooms[name] = players;
                    else
                        connection.rooms.erase(name);
                }
            }
        } catch (const MalformedPacket&) {
            fmt::print(stderr, "The relay sent a malformed notice\n");
        }
    }

    UdpAddress _relay;
    std::deque<UdpHost> _sockets;
    std::deque<Connection> _connections;
    std::map<std::pair<UdpHost*, UdpHost::Peer>, int> _byPeer;
};

// Players over as many addresses as they need, from 127.0.`block`.1 on.
int OpenPlayers(Swarm& swarm, int block, int count) {
    int first = swarm.Count();
    for (int opened = 0; opened < count; opened += playersAnAddress) {
        const int here = std::min(playersAnAddress, count - opened);
        const int at = swarm.Open(fmt::format("127.0.{}.{}", block, 1 + opened / playersAnAddress), here);
        if (opened == 0) first = at;
    }
    swarm.AwaitConnected(first, count, 30);
    return first;
}

int Refusals(Swarm& swarm, int first, int count, Refusal why) {
    int refused = 0;
    for (int index = first; index < first + count; ++index) {
        refused += static_cast<int>(std::ranges::count(swarm[index].refusals, static_cast<int>(why)));
    }
    return refused;
}

void Say(std::string_view name, auto value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

} // namespace

void Run(const UdpAddress& relay, const Churn& plan) {
    Swarm swarm(relay);
    const RoomProperties listed{{PasswordProperty, std::string()},
                                {"bundleVersion", std::string("1.0.4")},
                                {"note", std::string(plan.listedBytes, 'x')}};
    const RoomProperties unlisted{{"location", std::string("City")}};

    const int hosts = OpenPlayers(swarm, 1, plan.rooms);
    for (int i = 0; i < plan.rooms; ++i) {
        swarm.Send(hosts + i, Request::Hello, version);
        swarm.Send(hosts + i, Request::CreateRoom, "Host", fmt::format("Room {:04}", i), 8, listed, unlisted);
        swarm.Send(hosts + i, Request::Sync);
    }
    swarm.AwaitAnswers(hosts, plan.rooms, 60);
    Say("rooms-refused", Refusals(swarm, hosts, plan.rooms, Refusal::TooLarge));

    const int lobby = OpenPlayers(swarm, 2, plan.lobby);
    for (int i = 0; i < plan.lobby; ++i) {
        swarm.Send(lobby + i, Request::Hello, version);
        swarm.Send(lobby + i, Request::JoinLobby);
    }
    const int bystander = swarm.Open("127.0.0.3", 1);
    const int attacker = swarm.Open("127.0.0.2", 1);
    swarm.AwaitConnected(bystander, 2, 10);
    swarm.Send(bystander, Request::Hello, version);
    swarm.Send(bystander, Request::JoinLobby);
    swarm.Send(attacker, Request::Hello, version);
    swarm.AwaitAnswers(bystander, 2, 60);
    swarm[bystander].longestSync = 0;

    const auto start = Clock::now();
    auto nextMove = start;
    auto nextAsk = start;
    bool inRoom = false;
    int made = 0;
    while (SecondsSince(start) < plan.seconds) {
        const auto now = Clock::now();
        if (now >= nextMove) {
            nextMove += duration_cast<Clock::duration>(duration<double>(0.5 / plan.roomsASecond));
            if (inRoom) {
                swarm.Send(attacker, Request::LeaveRoom);
            } else {
                swarm.Send(attacker, Request::CreateRoom, "Host", std::string("Churn"), 8, listed, unlisted);
                ++made;
            }
            inRoom = !inRoom;
        }
        if (now >= nextAsk && swarm[bystander].syncs.empty()) {
            nextAsk = now + milliseconds(250);
            swarm.Send(bystander, Request::Sync);
        }
        swarm.Pump();
        std::this_thread::sleep_for(milliseconds(1));
    }
    if (inRoom) swarm.Send(attacker, Request::LeaveRoom);
    Swarm::Connection& asker = swarm[bystander];
    if (!asker.syncs.empty()) asker.longestSync = std::max(asker.longestSync, SecondsSince(asker.syncs.front()));
    Say("rooms-made", made);
    Say("bystander-longest-sync-seconds", fmt::format("{:.3f}", asker.longestSync));

    // What the lobby knows once the relay has caught up.
    swarm.PumpFor(3);
    swarm.AwaitAnswers(bystander, 1, 30);
    Say("bystander-rooms", asker.rooms.size());
    Say("lobby-connected", swarm.Remaining(lobby, plan.lobby) + swarm.Remaining(bystander, 1));
    Say("rooms-connected", swarm.Remaining(hosts, plan.rooms));
}

void Run(const UdpAddress& relay, const Hoard& plan) {
    Swarm swarm(relay);
    const int hoarder = swarm.Open("127.0.0.2", plan.connections);
    swarm.AwaitConnected(hoarder, plan.connections, 20);
    const RoomValues object{std::string(plan.objectBytes - 64, 'x')};
    // A few at a time, so that the relay takes it all in before any connection times out.
    constexpr int wave = 32;
    for (int first = 0; first < plan.connections; first += wave) {
        const int count = std::min(wave, plan.connections - first);
        for (int i = first; i < first + count; ++i) {
            swarm.Send(hoarder + i, Request::Hello, version);
            swarm.Send(hoarder + i, Request::CreateRoom, "Host", fmt::format("Hoard {:04}", i), 16, RoomProperties(),
                       RoomProperties());
            swarm.Send(hoarder + i, Request::Instantiate, 1, "Car", object);
            swarm.Send(hoarder + i, Request::Instantiate, 2, "Car", object);
            swarm.Send(hoarder + i, Request::Sync);
        }
        swarm.AwaitAnswers(hoarder + first, count, 30);
    }
    swarm.PumpFor(1);
    Say("hoarder-places", swarm.Remaining(hoarder, plan.connections));
    Say("hoarder-refused", Refusals(swarm, hoarder, plan.connections, Refusal::Busy));
    Say("objects-refused", Refusals(swarm, hoarder, plan.connections, Refusal::TooLarge));

    // The game's own car, at its limits.
    const auto start = Clock::now();
    const int newcomer = swarm.Open("127.0.0.1", 1);
    swarm.AwaitConnected(newcomer, 1, 10);
    swarm.Send(newcomer, Request::Hello, version);
    swarm.Send(newcomer, Request::JoinLobby);
    swarm.Send(newcomer, Request::CreateRoom, "Newcomer", std::string("Newcomer's room"), 8, RoomProperties(),
               RoomProperties());
    swarm.Send(newcomer, Request::Instantiate, 1, "NetworkPlayerPrefab", RoomValues{std::string(114 << 10, 'x')});
    swarm.Send(newcomer, Request::Sync);
    swarm.AwaitAnswers(newcomer, 1, 10);
    const Swarm::Connection& arrived = swarm[newcomer];
    const bool synced = arrived.connected && !arrived.gone && arrived.syncs.empty();
    Say("newcomer-synced-seconds", synced ? fmt::format("{:.3f}", SecondsSince(start)) : std::string("never"));

    for (int i = 0; i < plan.connections; ++i) swarm[hoarder + i].silent = true;
    swarm.PumpFor(plan.silentSeconds);
    Say("hoarder-places-after-silence", swarm.Remaining(hoarder, plan.connections));
    Say("newcomer-connected", swarm.Remaining(newcomer, 1));
}

} // namespace rz::RelayCrowd
