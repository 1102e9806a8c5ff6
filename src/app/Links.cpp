/*
 * Looks links up in the configuration and completes those written without a scheme before the
 * device opens them.
 */
#include "app/Links.h"

#include "platform/device/Configuration.h"
#include "platform/device/Device.h"

namespace rz::Links {

std::string Find(std::string_view name) {
    std::string link = Configuration().Get(ConfigText{"links." + std::string(name), ""});
    // A value with a scheme is kept as it is; a bare "com.example.game" for the store gets the
    // market prefix.
    if (link.empty() || link.find("://") != std::string::npos) return link;
    return (name == Store ? "market://details?id=" : "https://") + link;
}

bool CanOpen(std::string_view name) {
    return Device::CanOpenUrl(Find(name));
}

void Open(std::string_view name) {
    if (const std::string link = Find(name); !link.empty()) Device::OpenUrl(link);
}

} // namespace rz::Links
