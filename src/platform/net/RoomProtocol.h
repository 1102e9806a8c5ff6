#pragma once

#include <optional>

#include "platform/net/Packet.h"

namespace rz {

using RoomValues = std::vector<PacketValue>;
using RoomProperties = std::map<std::string, PacketValue>;

// None for a value that is absent or of another kind.
template <class T>
std::optional<T> ValueAt(const RoomValues& values, size_t index) {
    const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
std::optional<T> ValueAt(const RoomProperties& properties, const std::string& key) {
    const auto entry = properties.find(key);
    const T* value = entry == properties.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

// What the game and a relay agree on. The players of a room are numbered from 1 as they come, and the lowest number
// is the master. An object is known by its owner's number, or 0 for one of the scene, and its own.
namespace RoomProtocol {

enum class Request {
    Hello,       // game version
    JoinLobby,   //
    CreateRoom,  // player's name, room's name, player limit, listed properties, other properties
    JoinRoom,    // player's name, room's name, key
    LeaveRoom,   //
    SetProperty, // key, value
    Instantiate, // object, template, values
    Call,        // receiver or Everyone, owner, object, method, values
    State,       // object, bytes
    Sync,        // also, with none waiting for it, that the connection is still wanted
};

// Where a player's number comes first, the relay has put it there.
enum class Notice {
    Welcome,      //
    RoomList,     // players outside rooms, then to the end the rooms that changed since the last: name, players,
                  // player limit, listed properties; a room of no players has gone. The first after JoinLobby
                  // starts the list afresh.
    Refused,      // Refusal
    Joined,       // own number, room's properties, then to the end: number, name, properties
    Left,         //
    PlayerJoined, // player, name
    PlayerLeft,   // player
    Property,     // player, key, value
    Instantiated, // player, object, template, values
    Called,       // player, owner, object, method, values
    States,       // to the end: player, object, bytes
    Synced,       // every request before the Sync has been answered
};

// TooLarge answers a request past the relay's limits, which the relay does not pass on; for an object the refusal
// goes on with its number, so that its owner knows which one the others will never see. Busy is the reason that a
// connection is closed with when its address already holds all it may.
enum class Refusal {
    NoSuchRoom = 32758,
    WrongPassword = 32760,
    TooLarge = 32762,
    Busy = 32763,
    RoomFull = 32765,
    NameTaken = 32766
};

inline constexpr int Everyone = 0;
// Under the server's address: the regions that have a relay.
inline constexpr std::string_view RelaysPath = "rooms/relays";
// The room property that the relay checks a key against.
inline constexpr const char* PasswordProperty = "password";

// States leave the relay together, this often.
inline constexpr double TickSeconds = 0.08;
inline constexpr int MostPlayers = 16;
inline constexpr size_t LongestName = 128;
inline constexpr size_t LongestState = 200;
// Only an object's data may be longer than a message.
inline constexpr size_t LongestMessage = 2 << 10;
inline constexpr size_t LongestPacket = 1 << 20;

template <class Kind, class... Fields>
std::string Message(Kind kind, const Fields&... fields) {
    PacketWriter packet;
    ((packet << static_cast<int>(kind)) << ... << fields);
    return std::move(packet.bytes);
}

} // namespace RoomProtocol
} // namespace rz
