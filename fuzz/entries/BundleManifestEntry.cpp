#include "fuzz/entries/FuzzEntries.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundleSource.h"
#include "platform/bundles/BundleStore.h"
#include "platform/core/Error.h"

namespace rz::Fuzzing {
namespace {

// Whatever a folder of bundles may hold: a bundle, a stranger and a folder.
void FillFolder(const Path& folder) {
    Files::Write(folder / "cars_1", BundleFile::Pack({{"Bundles/Cars/A.xml", "<Object/>"}}));
    Files::Write(folder / "stray", "not a bundle");
    std::filesystem::create_directories(folder / "inner" / "deeper");
}

} // namespace

void BundleManifest(std::string_view bytes) {
    rz::BundleManifest manifest;
    try {
        manifest = rz::BundleManifest::Parse(bytes);
    } catch (const Error&) {
        return;
    }
    Require(rz::BundleManifest::Parse(manifest.Write()).Write() == manifest.Write(), "a manifest reads back the same");

    // As the game does with a download: what is missing, the adoption, and the assets that it serves then.
    const TemporaryFolder folder;
    FillFolder(folder.Location());
    const BundleStore store(folder.Location());
    store.Missing(manifest);
    try {
        store.Adopt(manifest);
    } catch (const Error&) {
        // The game reports a failed install, and keeps the bundles that it had.
        return;
    }
    Require(store.LocalManifest().has_value(), "an adopted manifest is the local one");

    const BundleSource source(rz::BundleManifest::Load(folder / rz::BundleManifest::FileName), folder.Location());
    for (const BundleInfo& bundle : manifest.bundles) {
        for (const std::string& address : bundle.assets) {
            if (!source.Contains(address)) continue;
            try {
                source.Read(address);
            } catch (const Error&) {
                // A damaged or missing bundle is reported by the load that wanted it.
            }
        }
    }
    source.List("Bundles");
    source.List("Bundles/Cars");
}

} // namespace rz::Fuzzing
