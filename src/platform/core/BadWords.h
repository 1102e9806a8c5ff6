#pragma once

#include <string>
#include <string_view>

// Swearing and slurs in the game's languages. It looks at whole words, whatever their case and with digits or signs
// read as the letters that they imitate, so "Scunthorpe" and "classic" pass. Usable from any thread.
namespace rz::BadWords {

// Each character of a bad word becomes a '*'.
std::string Censor(std::string_view text);
bool Contains(std::string_view text);

} // namespace rz::BadWords
