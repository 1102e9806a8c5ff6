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

// One process opens many connections from one address, and parks two objects on each that it keeps, beside a player
// in a room of her own; then a newcomer from another address comes. Last, the hoarder falls silent but for its
// acknowledgements, and a latecomer joins the player. With more addresses, each opens that many.
struct Hoard {
    int connections = 1030;
    int addresses = 1;
    size_t objectBytes = 256 << 10;
    double silentSeconds = 7;
};

// Addresses that start handshakes and never finish them, afresh every few seconds, while a player in a room stays
// and newcomers come, one during the attack and one just after it.
struct Handshakes {
    int addresses = 16;
    int each = 64;
    double renewSeconds = 3;
    double seconds = 9;
};

// One address's clients that take nothing they are sent, in rooms where clients from another address call them as
// fast as their allowance lets them. Then a newcomer comes.
struct Sleepers {
    int sleepers = 32;
    int callers = 32;
    double seconds = 8;
};

// Clients from one address join a player's room and send her all they may: two of the largest objects each, and
// calls. Then a latecomer joins her room.
struct Flood {
    int attackers = 15;
    double seconds = 6;
};

// Addresses from 127.0.0.2 on whose connections each send all but the last piece of the longest packets that the
// relay takes, and say they are there, while a player on 127.0.0.1 stays in a room of her own and a newcomer
// comes halfway through.
struct Unfinished {
    int addresses = 12;
    int connections = 32;
    int packets = 3;
    size_t packetBytes = 1 << 20;
    double seconds = 4;
};

// The game's own traffic from one address: rooms of seven moving cars of the fullest kind, and then a latecomer to
// each, who is sent every car at once.
struct Game {
    int rooms = 4;
    size_t carBytes = 114 << 10;
    double seconds = 4;
};

void Run(const UdpAddress& relay, const Churn& plan);
void Run(const UdpAddress& relay, const Hoard& plan);
void Run(const UdpAddress& relay, const Handshakes& plan);
void Run(const UdpAddress& relay, const Sleepers& plan);
void Run(const UdpAddress& relay, const Flood& plan);
void Run(const UdpAddress& relay, const Unfinished& plan);
void Run(const UdpAddress& relay, const Game& plan);

} // namespace rz::RelayCrowd
