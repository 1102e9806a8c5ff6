#pragma once

#include "platform/net/RoomProtocol.h"

namespace rz {

// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    RoomProperties properties;

    bool operator==(const RoomInfo&) const = default;
};

struct RoomOptions {
    int maxPlayers = 8;
    // Those that the lobby shows, and the rest.
    RoomProperties listed;
    RoomProperties unlisted;
};

struct RoomPlayer {
    // Never given twice in one room.
    int actorNumber = 0;
    std::string name;
    RoomProperties properties;
};

struct RemoteCall {
    // As the relay knows them.
    RoomPlayer sender;
    RoomValues arguments;
};

} // namespace rz
