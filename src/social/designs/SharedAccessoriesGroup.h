#pragma once

#include "garage/accessories/AccGrpData.h"

namespace rz {

// An accessory group as another player published it. The server counts `installs` and names the `author`.
struct SharedAccessoriesGroup {
    std::string uID;
    std::string name;
    std::string author;
    std::int32_t installs = 0;
    AccGrpData data;
    // Local time of publishing, in ticks.
    std::int64_t lastUpdate = 0;
    std::string gameVersion;

    // Stamped with this moment and this build.
    static SharedAccessoriesGroup ForPublishing(std::string name, std::string author, AccGrpData group);
};
BOOST_DESCRIBE_STRUCT(SharedAccessoriesGroup, (), (uID, name, author, installs, data, lastUpdate, gameVersion))

} // namespace rz
