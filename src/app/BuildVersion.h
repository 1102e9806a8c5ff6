/*
 * Gives the build's version as a constant known at compile time.
 */
#pragma once

#include <string_view>

namespace rz {

inline constexpr std::string_view BuildVersion = "3.3.3";

} // namespace rz
