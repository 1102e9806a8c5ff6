#include "app/bundles/PlatformMenu.h"

#include <fmt/core.h>

#include "platform/device/Configuration.h"
#include "platform/net/Protocol.h"
#include "platform/web/Web.h"

namespace rz::PlatformMenu {
namespace {

// Ends in "/"; empty for the server's own bundle host.
constexpr ConfigText hostUrl{"bundles.hostUrl", ""};

} // namespace

std::string GetAndroidUrl(std::string_view serverBundleVersion) {
    std::string host = Configuration().Get(hostUrl);
    if (host.empty()) host = fmt::format("{}{}", Web::GetHome().url, Protocol::BundlesPath);
    return fmt::format("{}{}/Android/", host, serverBundleVersion);
}

} // namespace rz::PlatformMenu
