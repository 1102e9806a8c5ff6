#pragma once

#include <string_view>

namespace rz::Version {

// What players see, and what the backend is told.
inline constexpr std::string_view Game = "3.3.3";
// Players meet online only with the same one.
inline constexpr std::string_view Protocol = "1.0.4";

} // namespace rz::Version
