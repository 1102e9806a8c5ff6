#pragma once

#include <set>
#include <thread>

#include "server/rooms/Room.h"

namespace rz::server {

// The rooms of one region. It serves on a thread of its own from its making to its destruction, and stores nothing.
// Whoever breaks the protocol, or floods a room, is disconnected.
class Relay {
public:
    // Throws an Error when it cannot listen there. One that does not serve is driven by its owner, through Handle
    // and Tick, on one thread.
    explicit Relay(const UdpAddress& address, bool serve = true);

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
    using Rooms = std::map<RoomKey, Room>;

    struct Client {
        UdpHost::Peer peer;
        // What it may still have passed on to others; it grows back with every tick.
        int allowance;
        std::optional<std::string> version;
        bool inLobby = false;
        std::optional<Rooms::iterator> room;
        int number = 0;
    };

    void Run(const std::stop_token& stop);
    void Obey(Client& client, std::string_view packet);
    void ObeyInLobby(Client& client, RoomProtocol::Request kind, PacketReader& request);
    void Enter(Client& client, RoomProtocol::Request kind, PacketReader& request);
    void Leave(Client& client);
    std::string RoomList(const std::string& version) const;

    UdpHost _host;
    std::map<UdpHost::Peer, Client> _clients;
    Rooms _rooms;
    // The versions whose lobbies have an old list.
    std::set<std::string> _changed;
    unsigned _ticks = 0;
    std::jthread _thread;
};

} // namespace rz::server
