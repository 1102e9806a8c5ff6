#pragma once

#include "platform/net/Protocol.h"
#include "platform/storage/Config.h"

// Every bound that keeps one caller from taking what the others need, as settings of config.ini. docs/server.md
// lists each with its default, which fits the largest thing that the game itself sends, with room to spare.
namespace rz::server::Limits {

// ---- The HTTPS host: bodies, connections and handshakes ----

// The body of an action whose row names no other limit.
inline constexpr ConfigKey<int> BodyKiB{"host.bodyKiB", 16};
// One car's record: a full car (300 decals, 100 accessories, a rim of 70 parts) writes 111 kB.
inline constexpr ConfigKey<int> CarBodyKiB{"host.carBodyKiB", 1024};
// A whole save: a garage of 200 full cars writes 25.7 MiB, and the game sets no limit on cars.
inline constexpr ConfigKey<int> SaveBodyKiB{"host.saveBodyKiB", 32 << 10};
// A published rim or accessory group: generous for a rim of a hundred parts or a group of 300 accessories.
inline constexpr ConfigKey<int> DesignBodyKiB{"host.designBodyKiB", 256};
// The operator's uploads, such as the dealer's list.
inline constexpr ConfigKey<int> OperatorBodyKiB{"host.operatorBodyKiB", 1024};
// Bodies held at once, counted as they come, and answers held whole while they are sent: by everyone, and from one
// address. While its action runs a save costs about four times its size, so this is some 300 MiB at most. One
// address holds one of the largest saves at most. A body or an answer no larger than `host.bodyKiB` is not counted:
// the connections bound those.
inline constexpr ConfigKey<int> BodiesMiB{"host.bodiesMiB", 64};
inline constexpr ConfigKey<int> BodiesPerAddressMiB{"host.bodiesPerAddressMiB", 32};
// A refusal for want of room for a body asks to come back after this.
inline constexpr ConfigKey<int> RetryAfterSeconds{"host.retryAfterSeconds", 10};

// Open connections: by everyone, and from one address. When all are open, the one that moved longest ago makes room
// for a new one; fewer when the system gives the program fewer descriptors.
inline constexpr ConfigKey<int> Connections{"host.connections", 2048};
inline constexpr ConfigKey<int> ConnectionsPerAddress{"host.connectionsPerAddress", 32};
// New connections of one address, with a burst of twice this.
inline constexpr ConfigKey<int> HandshakesPerSecond{"host.handshakesPerSecond", 50};
// The threads that answer; a connection takes one only while it has bytes to read or an answer to write. One
// address's connections take a few at most, so that slow readers of large answers cannot take them all.
inline constexpr ConfigKey<int> Workers{"host.workers", 32};
inline constexpr ConfigKey<int> WorkersPerAddress{"host.workersPerAddress", 8};

// A connection is closed when the handshake, or a request's head, takes longer than this.
inline constexpr ConfigKey<int> HandshakeSeconds{"host.handshakeSeconds", 5};
inline constexpr ConfigKey<int> HeadSeconds{"host.headSeconds", 5};
// Between requests.
inline constexpr ConfigKey<int> IdleSeconds{"host.idleSeconds", 15};
// After the first `host.headSeconds` of a body, or of an answer, the peer must keep up this pace over any stretch
// of this many seconds: a body is not judged on average over the whole, which would let it rest for long.
inline constexpr ConfigKey<int> FloorBytesPerSecond{"host.floorBytesPerSecond", 16 << 10};
inline constexpr ConfigKey<int> PaceSeconds{"host.paceSeconds", 10};

// ---- Log-ins and new accounts ----

// The threads that hash passwords. A hash takes 16 MiB and some 60 ms of one core.
inline constexpr ConfigKey<int> Hashers{"logins.hashers", 2};
// Log-ins that wait for a hash, in all, while each holds a worker; and one address's, waiting or being hashed.
inline constexpr ConfigKey<int> HashesWaiting{"logins.waiting", 12};
inline constexpr ConfigKey<int> HashesPerAddress{"logins.perAddress", 2};
// Log-ins of one address in a minute, after a burst of as many; players behind one router share it.
inline constexpr ConfigKey<int> LogInsPerMinute{"logins.perMinute", 20};
// New accounts of one address in a minute, after a burst of as many. Each is a row for good.
inline constexpr ConfigKey<int> AccountsPerMinute{"logins.accountsPerMinute", 5};
// A log-in that finds no place for its hash asks to come back after this.
inline constexpr ConfigKey<int> HashRetrySeconds{"logins.retryAfterSeconds", 2};

// ---- Kept replies ----

// The reply to an act's request key is answered to its repeats for this long, and then forgotten.
inline constexpr ConfigKey<int> KeptReplyDays{"keptReplies.days", Protocol::KeptReplyDays};
// Past this many, one player's or one guest device's oldest kept reply makes room for the next.
inline constexpr ConfigKey<int> KeptRepliesPerCaller{"keptReplies.perCaller", 10'000};
// Past this many kept for guests at one address, whichever device is calling from it, a guest's new acts with a key
// are refused until one expires. A player, signed in, is bounded by its own cap above.
inline constexpr ConfigKey<int> KeptRepliesPerAddress{"keptReplies.perAddress", 50'000};

// ---- Trading and designs ----

// An offer names its car, so an offer's row and body are small. A buyer's offers that are not collected, and the
// best open offers that a seller's deals list.
inline constexpr ConfigKey<int> OffersPerBuyer{"trading.offersPerBuyer", 50};

// Published rims and accessory groups, of both kinds together. The game's largest, a group of 100 accessories, is
// 26 kB; its rims, of 70 parts, 18 kB. A design that replaces one of the player's own counts only once.
inline constexpr ConfigKey<int> DesignsPerPlayer{"designs.perPlayer", 100};
inline constexpr ConfigKey<int> DesignKilobytesPerPlayer{"designs.kilobytesPerPlayer", 4096};

// ---- The relay ----

// Connections of everyone, handshakes included: room for a crowd of addresses that each hold all their places.
inline constexpr ConfigKey<int> RelayConnections{"rooms.connections", 4000};
// Connections that one IPv4 address may hold at once; players behind one router share it.
inline constexpr ConfigKey<int> RelayPlacesPerAddress{"rooms.placesPerAddress", 32};
// Handshakes that one address may have going at once, and how long one may take before its place is free again. On
// loopback a handshake takes a millisecond; a refused one is tried again by the client.
inline constexpr ConfigKey<int> RelayHandshakesPerAddress{"rooms.handshakesPerAddress", 8};
inline constexpr ConfigKey<int> RelayHandshakeSeconds{"rooms.handshakeSeconds", 3};
// A connection that sends nothing for this long gives its place up. The game says it is there every second.
inline constexpr ConfigKey<int> RelaySilentSeconds{"rooms.silentSeconds", 5};
// A room's properties, listed and not, as they travel; and each player's. The game's take about 170 bytes.
inline constexpr ConfigKey<int> RelayPropertyBytes{"rooms.propertyBytes", 512};
// One object as its maker sends it. The game's car, at its limits of decals, accessories and rim parts, takes 114 kB.
inline constexpr ConfigKey<int> RelayObjectBytes{"rooms.objectBytes", 256 << 10};
// The objects that the clients of one address keep in their rooms, and those of everyone: 32 of the fullest cars
// fit an address.
inline constexpr ConfigKey<int> RelayAddressObjectBytes{"rooms.addressObjectBytes", 4 << 20};
inline constexpr ConfigKey<int> RelayObjectBytesTotal{"rooms.objectBytesTotal", 160 << 20};
// What may wait to go to one client of its own doing: a latecomer to a full room is sent every object at once.
inline constexpr ConfigKey<int> RelayQueueBytes{"rooms.queueBytes", 8 << 20};
// What one client's requests may leave waiting for another: two of the largest objects. Past it the sender is cut,
// so that a crowd cannot fill its victim's queue.
inline constexpr ConfigKey<int> RelayPassedOnBytes{"rooms.passedOnBytes", 512 << 10};
// What may wait for the clients of one address, and for everyone; past the first its client is cut, past the second
// the client with the longest queue.
inline constexpr ConfigKey<int> RelayAddressQueueBytes{"rooms.addressQueueBytes", 16 << 20};
inline constexpr ConfigKey<int> RelayQueueBytesTotal{"rooms.queueBytesTotal", 64 << 20};
// What has come in from the clients of one address and waits to be taken, packets still arriving included, and what
// has from everyone; past the first the client of that address that holds most is cut, past the second the client
// that holds most of all. A client starts no packet while it holds an object's worth, so 32 players behind one router
// may each send the fullest car at once.
inline constexpr ConfigKey<int> RelayAddressIncomingBytes{"rooms.addressIncomingBytes", 8 << 20};
inline constexpr ConfigKey<int> RelayIncomingBytesTotal{"rooms.incomingBytesTotal", 64 << 20};
// The changes of the room list that one lobby client is sent at most.
inline constexpr ConfigKey<int> RelayListBytesPerSecond{"rooms.listBytesPerSecond", 64 << 10};

} // namespace rz::server::Limits
