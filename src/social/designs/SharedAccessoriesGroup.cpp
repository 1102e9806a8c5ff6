/*
 * Builds the record under which an accessory group is published, taking the id from the group and
 * stamping the current ticks and the build's version; installs stays at 0.
 */
#include "social/designs/SharedAccessoriesGroup.h"

#include "app/GameManager.h"
#include "platform/scene/Time.h"

namespace rz {

SharedAccessoriesGroup SharedAccessoriesGroup::ForPublishing(std::string name, std::string author, AccGrpData group) {
    std::string uID = group.uID;
    return {.uID = std::move(uID),
            .name = std::move(name),
            .author = std::move(author),
            .data = std::move(group),
            .lastUpdate = Calendar::Now().ticks,
            .gameVersion = std::string(GameManager::BundleVersion)};
}

} // namespace rz
