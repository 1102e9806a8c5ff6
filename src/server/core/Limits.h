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

} // namespace rz::server::Limits
