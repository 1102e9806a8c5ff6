#pragma once

#include <map>

#include "platform/assets/Resources.h"
#include "platform/bundles/BundleManifest.h"

namespace rz {

// Serves the assets that a manifest lists from the bundle files in a folder; hand it to Resources::Mount. A file
// that turns out not to be the one in the manifest is removed, so that the next update fetches it again.
class BundleSource final : public ResourceSource {
public:
    BundleSource(BundleManifest manifest, Path folder);

    bool Contains(std::string_view address) const override;
    std::string Read(std::string_view address) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    const BundleManifest _manifest;
    const Path _folder;
    std::map<std::string, const BundleInfo*, std::less<>> _bundleOf;
};

} // namespace rz
