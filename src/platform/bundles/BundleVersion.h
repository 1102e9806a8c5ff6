#pragma once

#include <string_view>

namespace rz {

// The version that the content builder packs, into "<version>/Android/" of the content's `host` folder.
inline constexpr std::string_view PackedBundleVersion = "4";

} // namespace rz
