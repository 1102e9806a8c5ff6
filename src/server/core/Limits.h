#pragma once

#include "platform/net/Protocol.h"
#include "platform/storage/Config.h"

// Every bound that keeps one caller from taking what the others need, as settings of config.ini. docs/server.md
// lists each with its default, which fits the largest thing that the game itself sends, with room to spare.
namespace rz::server::Limits {

// ---- The HTTPS host: bodies, connections and handshakes ----

// ---- Kept replies ----

// The reply to an act's request key is answered to its repeats for this long, and then forgotten.
inline constexpr ConfigKey<int> keptReplyDays{"keptReplies.days", Protocol::KeptReplyDays};
// Past this many, one player's or one guest device's oldest kept reply makes room for the next.
inline constexpr ConfigKey<int> keptRepliesPerCaller{"keptReplies.perCaller", 10'000};
// Past this many kept at one address, whoever is calling from it, new acts with a key are refused until some expire.
inline constexpr ConfigKey<int> keptRepliesPerAddress{"keptReplies.perAddress", 50'000};

// ---- Trading and designs ----

// An offer names its car, so an offer's row and body are small. A buyer's offers that are not collected, and the
// best open offers that a seller's deals list.
inline constexpr ConfigKey<int> offersPerBuyer{"trading.offersPerBuyer", 50};

// Published rims and accessory groups, of both kinds together. The game's largest, a group of 100 accessories, is
// 26 kB; its rims, of 70 parts, 18 kB. A design that replaces one of the player's own counts only once.
inline constexpr ConfigKey<int> designsPerPlayer{"designs.perPlayer", 100};
inline constexpr ConfigKey<int> designKilobytesPerPlayer{"designs.kilobytesPerPlayer", 4096};

// ---- The relay ----

// Connections that one IPv4 address may hold at once; players behind one router share it.
inline constexpr ConfigKey<int> relayPlacesPerAddress{"rooms.placesPerAddress", 32};
// A connection that sends nothing for this long gives its place up. The game says it is there every second.
inline constexpr ConfigKey<int> relaySilentSeconds{"rooms.silentSeconds", 5};
// A room's properties, listed and not, as they travel; and each player's. The game's take about 170 bytes.
inline constexpr ConfigKey<int> relayPropertyBytes{"rooms.propertyBytes", 512};
// One object as its maker sends it. The game's car, at its limits of decals, accessories and rim parts, takes 114 kB.
inline constexpr ConfigKey<int> relayObjectBytes{"rooms.objectBytes", 256 << 10};
// What may wait to go to one client: a latecomer to a full room is sent every object at once.
inline constexpr ConfigKey<int> relayQueueBytes{"rooms.queueBytes", 8 << 20};
// The changes of the room list that one lobby client is sent at most.
inline constexpr ConfigKey<int> relayListBytesPerSecond{"rooms.listBytesPerSecond", 64 << 10};

} // namespace rz::server::Limits
