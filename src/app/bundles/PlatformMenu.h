#pragma once

#include <string>

namespace rz::PlatformMenu {

// Where that version of the bundles is downloaded from; it ends in "/".
std::string GetAndroidUrl(std::string_view serverBundleVersion);

} // namespace rz::PlatformMenu
