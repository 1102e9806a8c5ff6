#pragma once

#include <thread>

#include "platform/storage/Config.h"
#include "server/rooms/Room.h"

namespace rz::server {

// From the configuration; see Limits.h.
struct RelayLimits {
    int connections;
    int placesPerAddress;
    int handshakesPerAddress;
    double handshakeSeconds;
    double silentSeconds;
    size_t propertyBytes;
    size_t objectBytes;
    size_t addressObjectBytes;
    size_t objectBytesTotal;
    size_t queueBytes;
    size_t passedOnBytes;
    size_t addressQueueBytes;
    size_t queueBytesTotal;
    size_t addressIncomingBytes;
    size_t incomingBytesTotal;
    size_t listBytesPerSecond;

    static RelayLimits Of(const Config& config);
};

// The rooms of one region. It serves on a thread of its own from its making to its destruction, and stores nothing.
// Whoever breaks the protocol, or floods a room, is disconnected; so is one that falls silent, that takes what it
// asked for too slowly, or that fills another's queue. Past a limit the client is told, and the others are served
// on.
class Relay {
public:
    // Throws an Error when it cannot listen there. One that does not serve is driven by its owner, through Handle
    // and Tick, on one thread.
    Relay(const UdpAddress& address, const RelayLimits& limits, bool serve = true);
    explicit Relay(const UdpAddress& address);

    int Port() const { return _host.Port(); }

    void Handle(const UdpHost::Happening& happening);
    void Tick();

private:
    // Players of different game versions never meet.
    struct RoomKey {
        std::string version;
        std::string name;
        auto operator<=>(const RoomKey&) const = default;
    };
    struct Listed {
        Room room;
        // Changes with what the lobby shows of it.
        std::uint64_t stamp;
    };
    using Rooms = std::map<RoomKey, Listed>;

    struct Client {
        UdpHost::Peer peer;
        std::string address;
        // What it may still have passed on to others; it grows back with every tick.
        int allowance;
        unsigned lastHeard;
        std::optional<std::string> version;
        bool inLobby = false;
        // The stamps of the rooms as this lobby client was last told of them, and the last stamp of all then.
        std::map<std::string, std::uint64_t> told;
        std::optional<std::uint64_t> toldUpTo;
        std::optional<Rooms::iterator> room;
        int number = 0;
        // Of the objects that it keeps in its room.
        size_t objectBytes = 0;
    };
    struct Address {
        int places = 0;
        size_t objectBytes = 0;
    };
    using Clients = std::map<UdpHost::Peer, Client>;

    void Run(const std::stop_token& stop);
    void Welcome(UdpHost::Peer peer);
    void Obey(Client& client, std::string_view packet);
    void ObeyInLobby(Client& client, RoomProtocol::Request kind, PacketReader& request);
    void Enter(Client& client, RoomProtocol::Request kind, PacketReader& request);
    void Leave(Client& client);
    void Forget(Clients::iterator client);
    void Refuse(const Client& client, RoomProtocol::Refusal why);
    void RefuseObject(const Client& client, PacketReader& request);
    void Instantiate(Client& client, PacketReader& request, size_t bytes);
    void Changed(Rooms::iterator room);
    int PlayersOutside(const std::string& version) const;
    void SendListChanges(Client& client, int outside);
    void ForgetTheSilent();

    RelayLimits _limits;
    UdpHost _host;
    Clients _clients;
    std::map<std::string, Address> _addresses;
    size_t _objectBytes = 0;
    Rooms _rooms;
    std::uint64_t _lastStamp = 0;
    unsigned _ticks = 0;
    std::jthread _thread;
};

} // namespace rz::server
