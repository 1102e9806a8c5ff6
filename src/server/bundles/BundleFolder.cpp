/*
 * Reads the bundle folder from disk on each call and keeps nothing between calls. CarModels builds
 * on NewestVersion, then picks the car models out of that version's manifest by the shape of their
 * addresses.
 */
#include "server/bundles/BundleFolder.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/json/Json.h"

namespace rz::server::BundleFolder {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view carsFolder = "Bundles/Cars/";
constexpr std::string_view carEnding = ".xml";

} // namespace

std::optional<int> NewestVersion(const Path& folder) {
    std::optional<int> newest;
    std::error_code missing;
    // With the error code, a folder that is not there gives an empty loop instead of an exception,
    // and so no version.
    for (const Path& version : fs::directory_iterator(folder, missing)) {
        if (!fs::exists(version / "Android/manifest.dat", missing)) continue;
        // Compared as numbers, so 10 beats 9. An empty optional sorts below every number, so a
        // name that is no number changes nothing.
        newest = std::max(newest, Text::ToNumber<int>(version.filename().string()));
    }
    return newest;
}

std::optional<std::set<std::string>> CarModels(const Path& folder) {
    const std::optional<int> version = NewestVersion(folder);
    if (!version) return {};
    const Path file = folder / std::to_string(*version) / "Android/manifest.dat";
    const Json manifest = Json::Parse(Files::Read(file));
    const auto* bundles = manifest["bundles"].Items();
    if (!bundles) throw Error("{} lists no bundles", file.string());
    std::set<std::string> models;
    for (const Json& bundle : *bundles) {
        const auto* assets = bundle["assets"].Items();
        if (!assets) continue;
        for (const Json& asset : *assets) {
            const std::string address = asset.Text().value_or("");
            // A model's template, not a part of it in a folder below.
            const std::string_view name = std::string_view(address).substr(std::min(address.size(), carsFolder.size()));
            // "Bundles/Cars/van.xml" gives "van", and "Bundles/Cars/van/door.xml" is passed over.
            // The min above keeps substr from throwing on an address shorter than the prefix.
            if (address.starts_with(carsFolder) && address.ends_with(carEnding) && name.find('/') == name.npos)
                models.emplace(name.substr(0, name.size() - carEnding.size()));
        }
    }
    return models;
}

} // namespace rz::server::BundleFolder
