/*
 * Maps addresses to files, lists sources for planning, and collects the recipes that static
 * objects register before the build asks for them.
 */
#include "content/builder/Recipe.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Error.h"

namespace rz::content {
namespace {

// A local static exists from its first use, whatever order the source files' recipes are
// constructed in.
std::vector<const Recipe*>& Recipes() {
    static std::vector<const Recipe*> recipes;
    return recipes;
}

} // namespace

Path FileOf(const Path& contentFolder, const std::string& address) {
    const Path path(address);
    // "Host/a" becomes "host/a", but "Bundles/a" keeps its prefix as "unpacked/Bundles/a".
    if (address.starts_with("Host/")) return contentFolder / "host" / path.lexically_relative("Host");
    return contentFolder / (address.starts_with("Bundles/") ? "unpacked" : "resources") / path;
}

// Not flushed: what a crash spoils can be made again.
void Outputs::Write(const std::string& address, std::string_view bytes) {
    std::ofstream file(Claim(address), std::ios::binary);
    if (!(file << bytes).flush()) throw Error("Cannot write {}", address);
}

Path Outputs::Claim(const std::string& address) {
    const Path file = FileOf(_contentFolder, address);
    std::filesystem::create_directories(file.parent_path());
    // Recorded before anything is written, so a half-made file is known too.
    _addresses.push_back(address);
    return file;
}

std::vector<Path> Plan::Sources(const Path& folder, std::string_view extension) const {
    std::vector<Path> files;
    // With an error code, an absent folder gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // Directory order is unspecified, and fingerprints depend on this order.
    std::ranges::sort(files);
    return files;
}

Recipe::Recipe(Stage stage, void (*plan)(Plan&)) : stage(stage), plan(plan) {
    Recipes().push_back(this);
}

std::span<const Recipe* const> Recipe::All() {
    return Recipes();
}

} // namespace rz::content
