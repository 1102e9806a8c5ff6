#pragma once

#include "server/core/Site.h"

namespace rz::server {

struct Ban {
    // Unix seconds.
    std::int64_t until = 0;
    std::string reason;
    bool game = false;
    bool chat = false;
    bool trade = false;
};

// A player or a device has one ban at most.
namespace Bans {

// Whom a ban is on.
std::string OfPlayer(UserId id);
std::string OfDevice(std::string_view device);

void Impose(Database& db, std::string_view subject, const Ban& ban);
// False when there was none.
bool Lift(Database& db, std::string_view subject);
// The bans that hold now as one: every block, with the end and the reason of the longest. Blocks nothing if none holds.
Ban InForce(Database& db, std::optional<UserId> player, std::string_view device, std::int64_t now);

} // namespace Bans
} // namespace rz::server
