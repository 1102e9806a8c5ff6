/*
 * Keeps a folder of bundle files in step with a manifest. Missing tells what to fetch by comparing
 * sizes on disk and hashes between two manifests, without reading the bundles. Adopt then records
 * the new manifest and clears out the rest.
 */
#include "platform/bundles/BundleStore.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/core/Error.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

Path BackupOf(Path manifestFile) {
    return manifestFile += ".bak";
}

} // namespace

std::optional<BundleManifest> BundleStore::LocalManifest() const {
    try {
        return BundleManifest::Load(_folder / BundleManifest::FileName);
    } catch (const Error&) {
        return {};
    }
}

std::vector<BundleInfo> BundleStore::Missing(const BundleManifest& manifest) const {
    const std::vector<BundleInfo> known = LocalManifest().value_or(BundleManifest()).bundles;
    std::vector<BundleInfo> missing;
    for (const BundleInfo& bundle : manifest.bundles) {
        std::error_code absent;
        const auto size = fs::file_size(_folder / bundle.filename, absent);
        const auto before = std::ranges::find(known, bundle.filename, &BundleInfo::filename);
        // A file of the right size that the local manifest doesn't mention counts as present.
        const bool changed = before != known.end() && before->hash != bundle.hash;
        if (absent || std::cmp_not_equal(size, bundle.fileSize) || changed) missing.push_back(bundle);
    }
    return missing;
}

void BundleStore::Adopt(const BundleManifest& manifest) const {
    const Path file = _folder / BundleManifest::FileName;
    const std::optional<BundleManifest> old = LocalManifest();
    if (!old || old->Write() != manifest.Write()) {
        // Saved before the manifest is overwritten. When nothing changed neither file is written,
        // or the backup would become a copy of the current manifest.
        if (old) Files::Write(BackupOf(file), old->Write());
        Files::Write(file, manifest.Write());
    }
    RemoveUnlisted(manifest);
}

void BundleStore::RemoveUnlisted(const BundleManifest& manifest) const {
    std::set<Path> wanted{_folder / BundleManifest::FileName, BackupOf(_folder / BundleManifest::FileName)};
    for (const BundleInfo& bundle : manifest.bundles) wanted.insert(_folder / bundle.filename);
    std::vector<Path> unlisted;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) {
        // Gathered first and removed after the walk, so that the iterator doesn't run over a
        // changing folder. This also picks up the ".new" files of broken-off downloads.
        if (!entry.is_directory() && !wanted.contains(entry.path())) unlisted.push_back(entry.path());
    }
    std::error_code leftBehind;
    // A file that can't be removed is passed over, and the next Adopt tries it again.
    for (const Path& file : unlisted) fs::remove(file, leftBehind);
}

} // namespace rz
