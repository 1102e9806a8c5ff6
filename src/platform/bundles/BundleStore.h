#pragma once

#include <optional>

#include "platform/bundles/BundleManifest.h"

namespace rz {

// The folder of downloaded bundles, with the manifest that says which of them are in use.
class BundleStore {
public:
    explicit BundleStore(Path folder) : _folder(std::move(folder)) {}

    const Path& Folder() const { return _folder; }
    // None when it is missing or damaged.
    std::optional<BundleManifest> LocalManifest() const;
    // The bundles of that manifest which have no file here, or another than the one that it describes.
    std::vector<BundleInfo> Missing(const BundleManifest& manifest) const;
    // Makes it the local manifest, keeps the last one as ".bak", and deletes every file that it does not list. Call
    // it once nothing is missing: until then the older bundles stay playable.
    void Adopt(const BundleManifest& manifest) const;

private:
    void RemoveUnlisted(const BundleManifest& manifest) const;

    Path _folder;
};

} // namespace rz
