#pragma once

#include <string>

// The web pages and the store page. Each is the setting "links.<name>" of the configuration file, and none is set
// unless whoever ships the game sets it: "maker", "game", "twitter", "facebook", "vk" and "store".
namespace rz::Links {

// An address, or the game's application id.
inline constexpr std::string_view Store = "store";

// Empty when it is not set.
std::string Find(std::string_view name);
// Whether it is set and can be opened here.
bool CanOpen(std::string_view name);
void Open(std::string_view name);

} // namespace rz::Links
