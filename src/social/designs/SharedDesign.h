#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// A design as another player published it. The server counts `installs` and names the `author`.
template <class Data>
struct SharedDesign {
    std::string uID;
    std::string name;
    std::string author;
    std::int32_t installs = 0;
    Data data;
    // Local time of publishing, in ticks.
    std::int64_t lastUpdate = 0;
    std::string gameVersion;

    // Stamped with this moment and this build; the id is the design's.
    static SharedDesign ForPublishing(std::string name, std::string author, Data design);

    BOOST_DESCRIBE_CLASS(SharedDesign, (), (uID, name, author, installs, data, lastUpdate, gameVersion), (), ())
};

} // namespace rz
