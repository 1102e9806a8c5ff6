/*
 * Maps asset addresses to their bundle's record once, then answers lookups from that map and opens
 * the bundle file for each read. The map points into _manifest, which is const and so keeps its
 * records in place.
 */
#include "platform/bundles/BundleSource.h"

#include "platform/bundles/BundleFile.h"
#include "platform/core/Error.h"

namespace rz {

BundleSource::BundleSource(BundleManifest manifest, Path folder)
    : _manifest(std::move(manifest)), _folder(std::move(folder)) {
    for (const BundleInfo& bundle : _manifest.bundles) {
        for (const std::string& address : bundle.assets) {
            // A download never stands in for a built-in resource.
            if (address.starts_with("Bundles/")) _bundleOf[address] = &bundle;
        }
    }
}

bool BundleSource::Contains(std::string_view address) const {
    return _bundleOf.contains(address);
}

std::string BundleSource::Read(std::string_view address) const {
    const auto entry = _bundleOf.find(address);
    if (entry == _bundleOf.end()) throw Error("{}: no bundle holds it", address);
    const Path file = _folder / entry->second->filename;
    try {
        return BundleFile::Read(file, entry->first);
    } catch (const Error&) {
        // BundleStore::Missing doesn't read the files, so it would accept a damaged one of the
        // right size; once removed, it counts as missing. A file that matches its record stays.
        if (std::filesystem::exists(file) && !entry->second->Matches(Files::Read(file))) std::filesystem::remove(file);
        throw;
    }
}

std::vector<std::string> BundleSource::List(std::string_view folder) const {
    // With the slash, "Bundles/Ui" doesn't take in "Bundles/UiOld/a.png".
    const std::string start = std::string(folder) + '/';
    std::vector<std::string> addresses;
    for (auto entry = _bundleOf.lower_bound(start); entry != _bundleOf.end() && entry->first.starts_with(start);) {
        addresses.push_back(entry++->first);
    }
    return addresses;
}

} // namespace rz
