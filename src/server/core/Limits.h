#pragma once

#include "platform/storage/Config.h"

// Every bound that keeps one caller from taking what the others need, as settings of config.ini. docs/server.md
// lists each with its default, which fits the largest thing that the game itself sends, with room to spare.
namespace rz::server::Limits {

// ---- The HTTPS host: bodies, connections and handshakes ----

// ---- Kept replies ----

// ---- Trading and designs ----

// An offer names its car, so an offer's row and body are small. A buyer's offers that are not collected, and the
// best open offers that a seller's deals list.
inline constexpr ConfigKey<int> OffersPerBuyer{"trading.offersPerBuyer", 50};

// Published rims and accessory groups, of both kinds together. The game's largest, a group of 100 accessories, is
// 26 kB; its rims, of 70 parts, 18 kB. A design that replaces one of the player's own counts only once.
inline constexpr ConfigKey<int> DesignsPerPlayer{"designs.perPlayer", 100};
inline constexpr ConfigKey<int> DesignKilobytesPerPlayer{"designs.kilobytesPerPlayer", 4096};

// ---- The relay ----

} // namespace rz::server::Limits
