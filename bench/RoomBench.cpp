/*
 * Loads a relay that runs in this same process with players who talk to it over local UDP sockets.
 * Crowd fills the rooms when it is made, and Drive then sends every player's state at the game's
 * rate and counts what comes back. One benchmark reports the traffic that a single player
 * receives, the other the processor time that the relay takes for a hundred rooms.
 */
#include <sys/resource.h>

#include <cmath>
#include <deque>

#include "Bench.h"
#include "online/cars/CarState.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/StateStream.h"
#include "server/rooms/Relay.h"

namespace rz::bench {
namespace {

using namespace RoomProtocol;
using namespace std::chrono;

constexpr int roomSize = 8;
constexpr double measuredSeconds = 4;

// A car far from the city's middle that steers, hops and works all its hydraulics at once.
std::string StateAt(double seconds) {
    // One wave moves nearly all the values together, so that successive states differ in many
    // fields.
    const float wave = std::sin(static_cast<float>(seconds) * 3);
    const CarState rest;
    CarState state{.steer = wave,
                   .throttle = 1,
                   .position = {150 + 20 * wave, 0.5f + 0.4f * wave, -180},
                   .rotation = Euler(12 * wave, 130, 4 * wave),
                   .velocity = {12, 3 * wave, -9}};
    state.suspension = {Axis::Up * 0.14f * wave, Axis::Up * 0.14f * wave, Axis::Forward * 0.3f * wave,
                        Axis::Forward * 0.3f * wave};
    StateStream stream(seconds);
    state.Serialize(stream, rest);
    for (int arm = 0; arm < 2; ++arm) {
        Vector3 place;
        Quaternion swing = Euler(20 * wave, 0, 0);
        stream.Serialize(place, {1, 1});
        stream.Serialize(swing);
    }
    // The 1 is the number under which each player instantiates its car in Crowd.
    return Message(Request::State, 1, stream.Bytes());
}

// Adds user and system time, for the whole process or for the calling thread, as the argument
// says.
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Full rooms on one relay. The players are all on this thread, so any other's time is the relay's.
class Crowd {
public:
    Crowd(int rooms, int playersASocket) : _each(playersASocket) {
        for (int player = 0; player < rooms * roomSize; ++player) {
            // A socket is shared by playersASocket players in a row: with 1 each player has its
            // own, with 8 each room does.
            if (player % _each == 0) _sockets.emplace_back(_each, LongestPacket);
            UdpHost& socket = _sockets.back();
            const UdpHost::Peer peer = socket.Connect({"127.0.0.1", _relay.Port()});
            Await(socket, [](const auto& happening) { return happening.kind == UdpHost::Happening::Kind::Connected; });
            const std::string room = std::to_string(player / roomSize);
            socket.Send(peer, Message(Request::Hello, "v"));
            // Player 16 creates room 2, and players 17 to 23 join it. Waiting for Synced before
            // going on to the next player makes sure that the room exists by then.
            socket.Send(peer, player % roomSize == 0 ? Message(Request::CreateRoom, "Host", room, roomSize,
                                                               RoomProperties(), RoomProperties())
                                                     : Message(Request::JoinRoom, "Guest", room, ""));
            socket.Send(peer, Message(Request::Instantiate, 1, "Car", RoomValues()));
            socket.Send(peer, Message(Request::Sync));
            Await(socket, [](const auto& happening) { return happening.bytes == Message(Notice::Synced); });
            // Await reads only the newest socket, so the others are emptied now and then, lest the
            // news of each arrival pile up in them.
            if (player % 64 == 63) Drain();
        }
    }

    // Returns how many packets of states arrived.
    int Drive(double seconds) {
        const auto start = steady_clock::now();
        // With a send every 0.1 s, for example, this would be 20 and the next count 10. The
        // interval must not exceed a second, or the remainder below would divide by zero.
        const int sendsBetweenPings = static_cast<int>(2 / RoomClient::SendSeconds);
        // The game's link says every second that it is still there.
        const int sendsBetweenSigns = static_cast<int>(1 / RoomClient::SendSeconds);
        int arrived = 0;
        for (int send = 0; send * RoomClient::SendSeconds < seconds; ++send) {
            const std::string state = StateAt(send * RoomClient::SendSeconds);
            int player = 0;
            for (UdpHost& socket : _sockets) {
                for (int peer = 0; peer < _each; ++peer) {
                    // Peers are addressed by number, which relies on Connect having numbered them
                    // from 0 in order.
                    socket.Send(peer, state, Delivery::Unreliable);
                    if ((send + 3 * player) % sendsBetweenSigns == 0) socket.Send(peer, Message(Request::Sync));
                    // The multiple of the player's number spreads the pings over different sends.
                    // The number goes up here, whether or not this player's ping is due, so
                    // nothing above may skip this line.
                    if ((send + 7 * player++) % sendsBetweenPings != 0) continue;
                    socket.Send(peer, Message(Request::SetProperty, "Ping", PacketValue(send)));
                    socket.Send(peer, Message(Request::Sync));
                }
            }
            arrived += Drain();
            // Counted from the start and not from the last send, so a late pass doesn't delay all
            // those after it.
            std::this_thread::sleep_until(start + duration<double>((send + 1) * RoomClient::SendSeconds));
        }
        return arrived;
    }

    double BytesReceivedByOne() const { return static_cast<double>(_sockets.front().BytesReceived()); }

private:
    // Events other than the wanted one are dropped. There is no time limit: it ends with that
    // event or, if a player is disconnected, with an error.
    static void Await(UdpHost& socket, const std::function<bool(const UdpHost::Happening&)>& wanted) {
        for (;; socket.Wait(1)) {
            while (const auto happening = socket.Poll()) {
                if (happening->kind == UdpHost::Happening::Kind::Disconnected)
                    throw Error("The relay dropped a player");
                if (wanted(*happening)) return;
            }
        }
    }

    int Drain() {
        int states = 0;
        for (UdpHost& socket : _sockets) {
            while (const auto happening = socket.Poll())
                states += happening->bytes.starts_with(Message(Notice::States));
        }
        return states;
    }

    // Every player is on this machine's one address, and silent while the others arrive.
    static server::RelayLimits Limits() {
        server::RelayLimits limits = server::RelayLimits::Of({});
        // All 800 players of the larger benchmark have to fit.
        limits.placesPerAddress = 1024;
        limits.silentSeconds = 600;
        return limits;
    }

    // Declared before the sockets, so that it is there when they connect and goes only after them.
    server::Relay _relay{{"127.0.0.1", 0}, Limits()};
    int _each;
    std::deque<UdpHost> _sockets;
};

void RoomTraffic() {
    // One player a socket, so that the bytes of the first socket are those of one player.
    Crowd crowd(1, 1);
    crowd.Drive(0.5);
    const double before = crowd.BytesReceivedByOne();
    const double seconds = SecondsOf([&] { crowd.Drive(measuredSeconds); });
    Report("room-of-eight-down", (crowd.BytesReceivedByOne() - before) / seconds / 1000, "kB/s");
}

void RelayLoad() {
    constexpr int rooms = 100;
    Crowd crowd(rooms, roomSize);
    crowd.Drive(0.5);
    // Taking this thread away leaves out the cost of playing the crowd.
    const auto relayCpu = [] { return CpuSeconds(RUSAGE_SELF) - CpuSeconds(RUSAGE_THREAD); };
    const double before = relayCpu();
    int arrived = 0;
    const double seconds = SecondsOf([&] { arrived = crowd.Drive(measuredSeconds); });
    Report("relay-core-with-100-rooms", 100 * (relayCpu() - before) / seconds, "%");
    // 100 means one packet of states for each player in each tick.
    Report("relay-ticks-delivered", 100 * arrived / (rooms * roomSize * seconds / TickSeconds), "%");
}

const Benchmark roomTraffic("room-traffic", RoomTraffic);
const Benchmark relayLoad("relay-load", RelayLoad);

} // namespace
} // namespace rz::bench
