#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/core/Files.h"

// The bundle folder holds a folder a version: VERSION/Android/manifest.dat and the files that it lists.
namespace rz::server::BundleFolder {

// The highest version whose manifest is there; none when the folder has no bundles.
std::optional<int> NewestVersion(const Path& folder);
// The car models that the newest version holds; none when the folder has no bundles. Throws an Error for a
// manifest that does not read.
std::optional<std::set<std::string>> CarModels(const Path& folder);

} // namespace rz::server::BundleFolder
