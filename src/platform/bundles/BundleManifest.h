#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/reflect/Describe.h"

namespace rz {

struct BundleInfo {
    std::string name;
    // SHA-256 of the file, in hexadecimal.
    std::string hash;
    std::int64_t fileSize = 0;
    // The name, '_', and a remainder that changes with the content.
    std::string filename;
    std::vector<std::string> assets;

    // Whether these are the bytes of its file.
    bool Matches(std::string_view bytes) const;

    bool operator==(const BundleInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(BundleInfo, (), (name, hash, fileSize, filename, assets))

// What one version of the downloadable content consists of.
struct BundleManifest {
    static constexpr std::string_view FileName = "manifest.dat";

    std::string version;
    std::vector<BundleInfo> bundles;

    // Both throw an Error for a text that is no manifest, or names a file outside its folder.
    static BundleManifest Parse(std::string_view json);
    static BundleManifest Load(const Path& file);
    std::string Write() const;
};
BOOST_DESCRIBE_STRUCT(BundleManifest, (), (version, bundles))

} // namespace rz
