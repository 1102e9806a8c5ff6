#include "app/GameManager.h"
#include "platform/scene/Time.h"
#include "social/designs/SharedAccessoriesGroup.h"
#include "social/designs/SharedRim.h"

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

SharedRim SharedRim::ForPublishing(std::string name, std::string author, RimData rim) {
    std::string uID = rim.uID.value_or("");
    return {.uID = std::move(uID),
            .name = std::move(name),
            .author = std::move(author),
            .data = std::move(rim),
            .lastUpdate = Calendar::Now().ticks,
            .gameVersion = std::string(GameManager::BundleVersion)};
}

} // namespace rz
