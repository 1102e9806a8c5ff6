#include "devtools/RelayCrowd.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
        int instantiated = 0;
        Clock::time_point opened = Clock::now();
        std::optional<double> connectedAfter;
        std::optional<double> goneAfter;
        Clock::time_point lastSign = Clock::now();
    };

    explicit Swarm(UdpAddress relay) : _relay(std::move(relay)) {}

    // Returns the first connection's number.
    int Open(const std::string& from, int count) {
        const int first = static_cast<int>(_connections.size());
        UdpHost& socket = _sockets.emplace_back(count, LongestPacket + LongestMessage, UdpAddress{from, 0});
        _asleep.push_back(false);
        for (int i = 0; i < count; ++i) {
            Connection& connection = _connections.emplace_back(Connection{.socket = &socket});
            connection.peer = socket.Connect(_relay);
            _byPeer[{&socket, connection.peer}] = first + i;
        }
        return first;
    }
    // `each` from every one of `addresses` addresses, from 127.0.0.2 on, numbered in a row from the one returned.
    int OpenFromAddresses(int addresses, int each) {
        const int first = Count();
        for (int address = 0; address < addresses; ++address) Open(fmt::format("127.0.0.{}", 2 + address), each);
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

    // Its socket, and every connection on it, takes nothing more and acknowledges nothing.
    void Sleep(int index) {
        for (size_t socket = 0; socket < _sockets.size(); ++socket) {
            if (&_sockets[socket] == _connections[index].socket) _asleep[socket] = true;
        }
    }

    template <class... Fields>
    void SendUnreliably(int index, Request kind, const Fields&... fields) {
        Connection& connection = _connections[index];
        if (connection.connected && !connection.gone)
            connection.socket->Send(connection.peer, Message(kind, fields...), Delivery::Unreliable);
    }

    void Pump() {
        for (size_t socket = 0; socket < _sockets.size(); ++socket) {
            if (_asleep[socket]) continue;
            while (const auto happening = _sockets[socket].Poll()) Take(_sockets[socket], *happening);
        }
        const auto now = Clock::now();
        for (int index = 0; index < Count(); ++index) {
            Connection& connection = _connections[index];
            if (connection.silent || !connection.connected || now - connection.lastSign < seconds(1)) continue;
            connection.lastSign = now;
            Send(index, Request::Sync);
        }
        for (size_t socket = 0; socket < _sockets.size(); ++socket) {
            if (!_asleep[socket]) _sockets[socket].Flush();
        }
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
        if (happening.kind == Kind::Connected) {
            connection.connected = true;
            connection.connectedAfter = SecondsSince(connection.opened);
        }
        if (happening.kind == Kind::Disconnected) {
            connection.gone = true;
            connection.goneAfter = SecondsSince(connection.opened);
            if (happening.reason != 0) connection.refusals.push_back(happening.reason);
        }
        if (happening.kind != Kind::Received) return;
        try {
            PacketReader notice(happening.bytes);
            const auto kind = static_cast<Notice>(notice.Number());
            if (kind == Notice::Synced && !connection.syncs.empty()) {
                connection.longestSync = std::max(connection.longestSync, SecondsSince(connection.syncs.front()));
                connection.syncs.pop_front();
            } else if (kind == Notice::Instantiated) {
                ++connection.instantiated;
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
    std::deque<bool> _asleep;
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

namespace {

std::string SecondsOrNever(const std::optional<double>& seconds) {
    return seconds ? fmt::format("{:.3f}", *seconds) : std::string("never");
}

// A player from 127.0.0.1 in a room of her own, with the game's fullest car, who has been answered.
int Hostess(Swarm& swarm, const std::string& room, int limit = 16) {
    const int player = swarm.Open("127.0.0.1", 1);
    swarm.AwaitConnected(player, 1, 10);
    swarm.Send(player, Request::Hello, version);
    swarm.Send(player, Request::CreateRoom, "Hostess", room, limit, RoomProperties(), RoomProperties());
    swarm.Send(player, Request::Instantiate, 1, "NetworkPlayerPrefab", RoomValues{std::string(114 << 10, 'x')});
    swarm.Send(player, Request::Sync);
    swarm.AwaitAnswers(player, 1, 10);
    return player;
}

// Seconds until a newcomer from that address has joined the hostess's room and been sent her car.
std::optional<double> Latecomer(Swarm& swarm, const std::string& from, const std::string& room, double longest) {
    const auto start = Clock::now();
    const int latecomer = swarm.Open(from, 1);
    swarm.AwaitConnected(latecomer, 1, longest);
    swarm.Send(latecomer, Request::Hello, version);
    swarm.Send(latecomer, Request::JoinRoom, "Latecomer", room, "");
    swarm.Send(latecomer, Request::Sync);
    swarm.AwaitAnswers(latecomer, 1, std::max(0.0, longest - SecondsSince(start)));
    const Swarm::Connection& arrived = swarm[latecomer];
    if (!arrived.connected || arrived.gone || !arrived.syncs.empty() || arrived.instantiated == 0) return {};
    return SecondsSince(start);
}

} // namespace

// Whether a latecomer from the address still joins the hostess's room, and whether she is still there.
void SayHowTheHostessFared(Swarm& swarm, int hostess, const std::string& latecomerAddress) {
    const auto latecomer = Latecomer(swarm, latecomerAddress, "Hostess's room", 10);
    Say("latecomer-synced-seconds", SecondsOrNever(latecomer));
    Say("hostess-connected", swarm.Remaining(hostess, 1));
}

void Run(const UdpAddress& relay, const Hoard& plan) {
    Swarm swarm(relay);
    const int hostess = Hostess(swarm, "Hostess's room");
    const int count = plan.connections * plan.addresses;
    const int hoarder = swarm.OpenFromAddresses(plan.addresses, plan.connections);
    swarm.AwaitConnected(hoarder, count, 20);
    const RoomValues object{std::string(plan.objectBytes - 64, 'x')};
    // A few at a time, so that the relay takes it all in before any connection times out.
    constexpr int wave = 32;
    for (int first = 0; first < count; first += wave) {
        const int here = std::min(wave, count - first);
        for (int i = first; i < first + here; ++i) {
            swarm.Send(hoarder + i, Request::Hello, version);
            swarm.Send(hoarder + i, Request::CreateRoom, "Host", fmt::format("Hoard {:04}", i), 16, RoomProperties(),
                       RoomProperties());
            swarm.Send(hoarder + i, Request::Instantiate, 1, "Car", object);
            swarm.Send(hoarder + i, Request::Instantiate, 2, "Car", object);
            swarm.Send(hoarder + i, Request::Sync);
        }
        swarm.AwaitAnswers(hoarder + first, here, 30);
    }
    swarm.PumpFor(1);
    Say("hoarder-places", swarm.Remaining(hoarder, count));
    Say("hoarder-refused", Refusals(swarm, hoarder, count, Refusal::Busy));
    Say("objects-refused", Refusals(swarm, hoarder, count, Refusal::TooLarge));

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
    const bool synced = arrived.connected && !arrived.gone && arrived.syncs.empty() && arrived.refusals.empty();
    Say("newcomer-synced-seconds", synced ? fmt::format("{:.3f}", SecondsSince(start)) : std::string("never"));

    for (int i = 0; i < count; ++i) swarm[hoarder + i].silent = true;
    swarm.PumpFor(plan.silentSeconds);
    Say("hoarder-places-after-silence", swarm.Remaining(hoarder, count));
    Say("newcomer-connected", swarm.Remaining(newcomer, 1));
    SayHowTheHostessFared(swarm, hostess, "127.0.0.1");
}

void Run(const UdpAddress& relay, const Handshakes& plan) {
    Swarm swarm(relay);
    const int hostess = Hostess(swarm, "Hostess's room");
    // Each batch opens its handshakes and never looks at an answer; the one before it is kept, so that nothing
    // says goodbye for it.
    std::deque<std::vector<std::unique_ptr<UdpHost>>> batches;
    const auto renew = [&] {
        auto& batch = batches.emplace_back();
        for (int address = 0; address < plan.addresses; ++address) {
            auto& socket = batch.emplace_back(std::make_unique<UdpHost>(
                plan.each, LongestPacket, UdpAddress{fmt::format("127.0.0.{}", 2 + address), 0}));
            for (int i = 0; i < plan.each; ++i) socket->Connect(relay);
            socket->Flush();
        }
        if (batches.size() > 2) batches.pop_front();
    };
    const auto start = Clock::now();
    auto nextBatch = start;
    std::optional<int> during;
    while (SecondsSince(start) < plan.seconds) {
        if (Clock::now() >= nextBatch) {
            renew();
            nextBatch += duration_cast<Clock::duration>(duration<double>(plan.renewSeconds));
        }
        if (!during && SecondsSince(start) > plan.renewSeconds / 2) during = swarm.Open("127.0.0.1", 1);
        swarm.Pump();
        std::this_thread::sleep_for(milliseconds(1));
    }
    // It stops, and leaves its handshakes as they are.
    const int after = swarm.Open("127.0.0.1", 1);
    swarm.AwaitConnected(after, 1, 10);
    if (during) swarm.AwaitConnected(*during, 1, 10);
    Say("newcomer-during-connected-seconds", SecondsOrNever(during ? swarm[*during].connectedAfter : std::nullopt));
    Say("newcomer-after-connected-seconds", SecondsOrNever(swarm[after].connectedAfter));
    Say("hostess-connected", swarm.Remaining(hostess, 1));
}

void Run(const UdpAddress& relay, const Sleepers& plan) {
    Swarm swarm(relay);
    const int hostess = Hostess(swarm, "Hostess's room");
    // Half of each room sleeps and half calls, as many rooms as the sleepers fill.
    constexpr int half = MostPlayers / 2;
    const int rooms = (plan.sleepers + half - 1) / half;
    const int sleepers = swarm.Open("127.0.0.2", plan.sleepers);
    const int callers = swarm.Open("127.0.0.3", plan.callers);
    swarm.AwaitConnected(sleepers, plan.sleepers + plan.callers, 20);
    for (int i = 0; i < plan.sleepers + plan.callers; ++i) {
        const int index = sleepers + i;
        const bool sleeper = i < plan.sleepers;
        const std::string room = fmt::format("Dorm {}", (sleeper ? i : i - plan.sleepers) % rooms);
        swarm.Send(index, Request::Hello, version);
        if (i < rooms) {
            swarm.Send(index, Request::CreateRoom, "Sleeper", room, MostPlayers, RoomProperties(), RoomProperties());
        } else {
            swarm.Send(index, Request::JoinRoom, sleeper ? "Sleeper" : "Caller", room, "");
        }
        swarm.Send(index, Request::Sync);
        // The rooms stand before anyone joins them.
        if (i == rooms - 1) swarm.AwaitAnswers(sleepers, rooms, 10);
    }
    swarm.AwaitAnswers(sleepers, plan.sleepers + plan.callers, 20);
    swarm.Sleep(sleepers);

    // Each caller parks two of the largest objects, which cost it 130 of its allowance of 400, and then calls as
    // fast as the rest lets it: it grows back by 25 a second.
    const RoomValues object{std::string((256 << 10) - 64, 'x')};
    for (int i = 0; i < plan.callers; ++i) {
        swarm.Send(callers + i, Request::Instantiate, 1, "Car", object);
        swarm.Send(callers + i, Request::Instantiate, 2, "Car", object);
    }
    const std::string call(LongestMessage - 64, 'x');
    const std::string state(LongestState, 's');
    const auto start = Clock::now();
    int sent = 0;
    while (SecondsSince(start) < plan.seconds) {
        const int due = 260 + static_cast<int>(SecondsSince(start) * 24);
        for (; sent < due; ++sent) {
            for (int i = 0; i < plan.callers; ++i)
                swarm.Send(callers + i, Request::Call, Everyone, 0, 1, "Chat", RoomValues{call});
        }
        for (int i = 0; i < plan.callers; ++i) swarm.SendUnreliably(callers + i, Request::State, 1, state);
        swarm.Pump();
        std::this_thread::sleep_for(milliseconds(10));
    }
    Say("callers-connected", swarm.Remaining(callers, plan.callers));
    SayHowTheHostessFared(swarm, hostess, "127.0.0.4");
}

void Run(const UdpAddress& relay, const Flood& plan) {
    Swarm swarm(relay);
    const int hostess = Hostess(swarm, "Hostess's room");
    const int attackers = swarm.Open("127.0.0.2", plan.attackers);
    swarm.AwaitConnected(attackers, plan.attackers, 20);
    const RoomValues object{std::string((256 << 10) - 64, 'x')};
    const std::string call(LongestMessage - 64, 'x');
    for (int i = 0; i < plan.attackers; ++i) {
        swarm.Send(attackers + i, Request::Hello, version);
        swarm.Send(attackers + i, Request::JoinRoom, "Flood", std::string("Hostess's room"), "");
        swarm.Send(attackers + i, Request::Sync);
    }
    swarm.AwaitAnswers(attackers, plan.attackers, 20);
    const auto start = Clock::now();
    for (int i = 0; i < plan.attackers; ++i) {
        swarm.Send(attackers + i, Request::Instantiate, 1, "Car", object);
        swarm.Send(attackers + i, Request::Instantiate, 2, "Car", object);
    }
    // Each of them has spent 130 of its allowance of 400, which grows back by 25 a second.
    const int burst = 260;
    int sent = 0;
    while (SecondsSince(start) < plan.seconds) {
        const int due = burst + static_cast<int>(SecondsSince(start) * 24);
        for (; sent < due; ++sent) {
            for (int i = 0; i < plan.attackers; ++i)
                swarm.Send(attackers + i, Request::Call, 1, 0, 1, "Chat", RoomValues{call});
        }
        swarm.Pump();
        std::this_thread::sleep_for(milliseconds(1));
    }
    const Swarm::Connection& victim = swarm[hostess];
    Say("hostess-dropped-after-seconds",
        victim.goneAfter ? fmt::format("{:.3f}", *victim.goneAfter - duration<double>(start - victim.opened).count())
                         : std::string("never"));
    Say("attackers-connected", swarm.Remaining(attackers, plan.attackers));
    SayHowTheHostessFared(swarm, hostess, "127.0.0.3");
}

void Run(const UdpAddress& relay, const Unfinished& plan) {
    Swarm swarm(relay);
    const int hostess = Hostess(swarm, "Hostess's room");
    const int count = plan.addresses * plan.connections;
    const int attackers = swarm.OpenFromAddresses(plan.addresses, plan.connections);
    swarm.AwaitConnected(attackers, count, 20);
    Say("attackers-connected", swarm.Remaining(attackers, count));

    const auto start = Clock::now();
    std::optional<int> newcomer;
    for (int packet = 0; packet < plan.packets; ++packet) {
        if (!newcomer && packet >= plan.packets / 2) newcomer = swarm.Open("127.0.0.1", 1);
        // An address at a time, so that the relay's socket takes it all in.
        for (int address = 0; address < plan.addresses; ++address) {
            for (int i = 0; i < plan.connections; ++i) {
                const Swarm::Connection& each = swarm[attackers + address * plan.connections + i];
                if (each.connected && !each.gone) each.socket->SendAllButLastPiece(each.peer, plan.packetBytes);
            }
            swarm.Pump();
            std::this_thread::sleep_for(milliseconds(2));
        }
    }
    Say("sent-seconds", fmt::format("{:.3f}", SecondsSince(start)));
    if (!newcomer) newcomer = swarm.Open("127.0.0.1", 1);
    swarm.PumpFor(std::max(0.0, plan.seconds - SecondsSince(start)));
    swarm.AwaitConnected(*newcomer, 1, 10);
    Say("attackers-cut", count - swarm.Remaining(attackers, count));
    Say("newcomer-connected-seconds", SecondsOrNever(swarm[*newcomer].connectedAfter));
    Say("hostess-dropped", swarm[hostess].gone ? 1 : 0);
    Say("hostess-connected", swarm.Remaining(hostess, 1));
}

void Run(const UdpAddress& relay, const Game& plan) {
    Swarm swarm(relay);
    constexpr int players = 7;
    const int first = swarm.Open("127.0.0.1", plan.rooms * players);
    swarm.AwaitConnected(first, plan.rooms * players, 10);
    const RoomValues car{std::string(plan.carBytes - 64, 'x')};
    for (int i = 0; i < plan.rooms * players; ++i) {
        const std::string room = fmt::format("Cruise {}", i / players);
        swarm.Send(first + i, Request::Hello, version);
        if (i % players == 0) {
            swarm.Send(first + i, Request::CreateRoom, "Host", room, 8, RoomProperties(), RoomProperties());
        } else {
            swarm.Send(first + i, Request::JoinRoom, "Guest", room, "");
        }
        swarm.Send(first + i, Request::Instantiate, 1, "NetworkPlayerPrefab", car);
        swarm.Send(first + i, Request::Sync);
        if (i % players == 0) swarm.AwaitAnswers(first + i, 1, 10);
    }
    swarm.AwaitAnswers(first, plan.rooms * players, 20);

    // A car's state, as often as the game sends it, and its ping every two seconds.
    const std::string state(120, 's');
    const auto start = Clock::now();
    int tick = 0;
    std::vector<std::optional<double>> latecomers;
    while (SecondsSince(start) < plan.seconds) {
        for (int i = 0; i < plan.rooms * players; ++i) {
            swarm.SendUnreliably(first + i, Request::State, 1, state);
            if ((tick + i) % 25 == 0) swarm.Send(first + i, Request::SetProperty, "Ping", PacketValue(30 + i));
        }
        ++tick;
        swarm.Pump();
        std::this_thread::sleep_for(milliseconds(80));
    }
    for (int room = 0; room < plan.rooms; ++room) {
        latecomers.push_back(Latecomer(swarm, "127.0.0.1", fmt::format("Cruise {}", room), 10));
    }
    int cars = 0;
    for (int i = swarm.Count() - plan.rooms; i < swarm.Count(); ++i) cars += swarm[i].instantiated;
    const auto slowest = std::ranges::max(latecomers, {}, [](const auto& each) { return each.value_or(1e9); });
    Say("latecomer-cars", cars);
    Say("latecomer-slowest-seconds", SecondsOrNever(slowest));
    Say("players-connected", swarm.Remaining(first, plan.rooms * players));
}

} // namespace rz::RelayCrowd
