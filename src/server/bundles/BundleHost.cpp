/*
 * Tells the game the newest bundle version and serves the files below the bundle folder, to
 * anyone. Both work straight from the disk, so a new version folder counts from the next request.
 */
#include "platform/core/Text.h"
#include "server/bundles/BundleFolder.h"
#include "server/core/Call.h"

namespace rz::server {
namespace {

namespace fs = std::filesystem;

Reply GetBundlesLink(Call& call) {
    const std::optional<int> newest = BundleFolder::NewestVersion(call.site.bundleFolder);
    if (!newest) throw Refusal(404, "This server has no bundles");
    return Reply::Raw(std::to_string(*newest), "text/plain");
}

Reply GetFile(Call& call) {
    Path file = call.site.bundleFolder;
    std::error_code missing;
    // Checked name by name as the path grows, because a link at a folder on the way leads out just
    // as one at the end does.
    for (const std::string_view name : Text::Split(call.wildcard, '/')) {
        if (!Text::IsPlainName(name)) throw Refusal(404, "No such file");
        file /= name;
        // A link could lead out of the folder.
        if (fs::is_symlink(file, missing)) throw Refusal(404, "No such file");
    }
    // A folder fails this too, so no listing is given.
    if (!fs::is_regular_file(file, missing)) throw Refusal(404, "No such file");
    return Reply::File(file);
}

const Register<Endpoint> endpoints{
    {"GetBundlesLink", Access::Anyone, GetBundlesLink},
    {"/bundles/*", Access::Anyone, GetFile},
};

} // namespace
} // namespace rz::server
