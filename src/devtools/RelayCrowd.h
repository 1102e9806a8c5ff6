#pragma once

#include "platform/net/UdpHost.h"

// Crowds of bare clients against one relay: an attacker on one address, and the players around it on others. Each
// prints what it saw, one `name value` line a figure, for a journey to judge.
namespace rz::RelayCrowd {

// Rooms with a long listed property and a lobby full of players, while one address makes and leaves a room over and
// over, and a player in the lobby on another keeps asking the relay for an answer.
struct Churn {
    int rooms = 400;
    int lobby = 100;
    size_t listedBytes = 450;
    double seconds = 20;
    double roomsASecond = 5;
};

// One process opens many connections from one address, and parks two objects on each that it keeps; then a newcomer
// from another address comes. Last, the hoarder falls silent but for its acknowledgements.
struct Hoard {
    int connections = 1030;
    size_t objectBytes = 256 << 10;
    double silentSeconds = 7;
};

void Run(const UdpAddress& relay, const Churn& plan);
void Run(const UdpAddress& relay, const Hoard& plan);

} // namespace rz::RelayCrowd
