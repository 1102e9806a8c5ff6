#pragma once

#include "platform/net/RoomProtocol.h"
#include "platform/net/UdpHost.h"

namespace rz::server {

// One room of a relay, on the relay's thread. It passes on what its players send, under their true numbers, and
// remembers what a latecomer needs. Whatever reads a request throws MalformedPacket before it changes anything.
class Room {
public:
    // A player's properties may take up to `propertyBytes`, as they travel.
    Room(UdpHost& host, int limit, RoomProperties listed, const RoomProperties& unlisted, size_t propertyBytes);

    bool IsEmpty() const { return _players.empty(); }
    void List(PacketWriter& list) const;
    bool HasOthers() const { return _players.size() > 1; }

    std::optional<RoomProtocol::Refusal> Objection(std::string_view key) const;
    // Returns the player's number.
    int Admit(UdpHost::Peer peer, std::string name);
    void Dismiss(int number);

    std::optional<RoomProtocol::Refusal> SetProperty(int sender, PacketReader& request);
    void Instantiate(int sender, PacketReader& request);
    void Call(int sender, PacketReader& request);
    void KeepState(int sender, PacketReader& request);
    // One packet to each player, with the newest states of the others.
    void SendStates();

private:
    struct Object {
        // The notice that makes it.
        std::string creation;
        std::string unsentState;
    };

    struct Player {
        UdpHost::Peer peer;
        std::string name;
        RoomProperties properties;
        std::map<int, Object> objects;
    };

    // What is passed on for a player counts against what it may leave waiting for the others.
    void Tell(std::string_view notice, int except = 0, std::optional<UdpHost::Peer> from = {});

    UdpHost& _host;
    int _limit;
    size_t _propertyBytes;
    RoomProperties _listed;
    RoomProperties _properties;
    std::map<int, Player> _players;
    int _lastNumber = 0;
};

} // namespace rz::server
