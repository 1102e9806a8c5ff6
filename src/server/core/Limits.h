#pragma once

#include "platform/storage/Config.h"

// Every bound that keeps one caller from taking what the others need, as settings of config.ini. docs/server.md
// lists each with its default, which fits the largest thing that the game itself sends, with room to spare.
namespace rz::server::Limits {

// ---- The HTTPS host: bodies, connections and handshakes ----

// ---- Kept replies ----

// ---- Trading and designs ----

// ---- The relay ----

} // namespace rz::server::Limits
