#pragma once

#include <vector>

#include "garage/accessories/AccessoriesData.h"

namespace rz {

// A named set of accessories, saved or published, that can be put on any car.
struct AccGrpData {
    std::string name;
    std::string uID;
    std::vector<AccessoriesData> parts;

    bool operator==(const AccGrpData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AccGrpData, (), (name, uID, parts))

} // namespace rz
