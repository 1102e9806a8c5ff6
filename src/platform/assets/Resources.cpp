/*
 * Finds an address in the mounted sources and reads it from there. Each request copies the source
 * list under the mutex and asks the sources after letting go of it, so a slow read doesn't hold up
 * other threads. The shared pointers in that copy keep a source alive even if it is unmounted
 * meanwhile.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <mutex>

#include "platform/assets/AssetCache.h"
#include "platform/core/Error.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Text.h"

namespace rz {
namespace {

namespace fs = std::filesystem;
using Sources = OrderedMap<std::shared_ptr<const ResourceSource>>;

class FolderSource final : public ResourceSource {
public:
    explicit FolderSource(Path root) : _root(std::move(root)) {}

    bool Contains(std::string_view address) const override {
        std::error_code ignored;
        // With an error code, a path that can't be examined counts as absent instead of throwing.
        return fs::is_regular_file(_root / address, ignored);
    }

    std::string Read(std::string_view address) const override { return Files::Read(_root / address); }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> addresses;
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(_root / folder, ignored)) {
            // Relative to the root and not to the folder asked for, so that a result can be passed
            // to Read as it is.
            if (entry.is_regular_file()) addresses.push_back(entry.path().lexically_relative(_root));
        }
        return addresses;
    }

private:
    Path _root;
};

std::mutex mountMutex;
Sources mounted;

Sources Mounted() {
    const std::scoped_lock lock(mountMutex);
    return mounted;
}

bool IsAddress(std::string_view address) {
    return std::ranges::all_of(Text::Split(address, '/'), Text::IsPlainName);
}

std::shared_ptr<const ResourceSource> SourceOf(std::string_view address) {
    if (!IsAddress(address)) return nullptr;
    const Sources sources = Mounted();
    // Goes from the end towards the start, which is what lets a later source hide an earlier one.
    for (auto source = sources.end(); source != sources.begin();) {
        if ((--source)->second->Contains(address)) return source->second;
    }
    return nullptr;
}

} // namespace

void Resources::Mount(const std::string& name, std::shared_ptr<const ResourceSource> source) {
    bool replaced = false;
    {
        const std::scoped_lock lock(mountMutex);
        replaced = mounted.Contains(name);
        mounted[name] = std::move(source);
    }
    // Cached assets may come from the replaced source. The lock's scope has ended by now, so the
    // cache is cleared without holding mountMutex.
    if (replaced) AssetCache::Clear();
}

void Resources::MountFolder(const std::string& name, const Path& folder) {
    Mount(name, std::make_shared<FolderSource>(folder));
}

void Resources::UnmountAll() {
    AssetCache::Clear();
    const std::scoped_lock lock(mountMutex);
    mounted.clear();
}

bool Resources::Exists(std::string_view address) {
    return SourceOf(address) != nullptr;
}

std::string Resources::Read(std::string_view address) {
    const auto source = SourceOf(address);
    if (!source) throw Error("{}: no such resource", address);
    return source->Read(address);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> addresses;
    if (!IsAddress(folder)) return addresses;
    for (const auto& [name, source] : Mounted()) std::ranges::move(source->List(folder), std::back_inserter(addresses));
    std::ranges::sort(addresses);
    // unique only drops equal neighbours, hence the sort before it; an address held by two sources
    // is listed once.
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    return addresses;
}

} // namespace rz
