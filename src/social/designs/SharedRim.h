#pragma once

#include "garage/rims/RimData.h"

namespace rz {

// A custom rim as a player published it. The server counts `installs` and names the `author`.
struct SharedRim {
    std::string uID;
    std::string name;
    std::string author;
    std::int32_t installs = 0;
    RimData data;
    // Local time of publishing, in ticks.
    std::int64_t lastUpdate = 0;
    std::string gameVersion;

    // Stamped with this moment and this build; the id is the rim's.
    static SharedRim ForPublishing(std::string name, std::string author, RimData rim);
};
BOOST_DESCRIBE_STRUCT(SharedRim, (), (uID, name, author, installs, data, lastUpdate, gameVersion))

} // namespace rz
