#pragma once

#include <string>
#include <string_view>

// A room's password never travels. A slow, salted hash makes a key of it, and the lobby lists the salt and a digest of
// that key: the lock. So the lock opens nothing, and the relay checks a key without the slow step.
namespace rz::RoomPassword {

// Slow. Empty for an empty password.
std::string MakeLock(std::string_view password);
// Slow.
std::string KeyFor(std::string_view password, std::string_view lock);
// Anything opens the empty lock.
bool Opens(std::string_view key, std::string_view lock);

} // namespace rz::RoomPassword
