/*
 * Shares loaded assets by type and address, so that the same address may hold one asset per type.
 * Find fills the map, while ReleaseUnused and Clear empty it, all under one mutex that is not held
 * while assets load or are destroyed.
 */
#include "platform/assets/AssetCache.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

#include "platform/assets/Resources.h"

namespace rz::AssetCache {
namespace {

using Key = std::pair<std::type_index, std::string>;

std::mutex cacheMutex;
std::map<Key, Untyped> cache;

// A static inside a function, so that it exists even when a Preloader is constructed during static
// initialisation.
auto& Preloaders() {
    static std::vector<std::pair<std::string, std::function<Untyped(std::string_view)>>> preloaders;
    return preloaders;
}

// The caller destroys them outside the lock.
std::vector<Untyped> TakeUnused() {
    std::vector<Untyped> unused;
    const std::scoped_lock lock(cacheMutex);
    for (auto entry = cache.begin(); entry != cache.end();) {
        // A count of 1 means that the cache alone still holds the asset.
        if (entry->second.use_count() > 1) {
            ++entry;
        } else {
            unused.push_back(std::move(entry->second));
            entry = cache.erase(entry);
        }
    }
    return unused;
}

} // namespace

Untyped Find(const std::type_info& type, std::string_view address, const std::function<Untyped()>& load) {
    const Key key(type, address);
    {
        const std::scoped_lock lock(cacheMutex);
        if (const auto found = cache.find(key); found != cache.end()) return found->second;
    }
    // Unlocked, as one asset may load others. If two threads race, the first to finish wins.
    const Untyped loaded = load();
    const std::scoped_lock lock(cacheMutex);
    // If another thread was faster, its asset is kept and returned, so both callers share one.
    return cache.try_emplace(key, loaded).first->second;
}

void ReleaseUnused() {
    // Releasing a model frees its materials, and those their textures.
    while (!TakeUnused().empty()) {
    }
}

void Clear() {
    // Declared before the lock and thus destroyed after it, so the assets die with the mutex
    // already released.
    std::map<Key, Untyped> released;
    const std::scoped_lock lock(cacheMutex);
    released.swap(cache);
}

Preloader::Preloader(std::string ending, std::function<Untyped(std::string_view)> load) {
    Preloaders().emplace_back(std::move(ending), std::move(load));
}

Untyped Preload(std::string_view address) {
    for (const auto& [ending, load] : Preloaders()) {
        // The first registered ending that fits an existing resource decides; without one the
        // result is null.
        if (address.ends_with(ending) && Resources::Exists(address)) return load(address);
    }
    return nullptr;
}

} // namespace rz::AssetCache
