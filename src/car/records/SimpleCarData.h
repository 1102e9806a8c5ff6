#pragma once

#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// An entry of the garage list. A car is owned exactly while it has one.
struct SimpleCarData {
    // The model.
    std::string id;
    std::string GarageID;

    bool operator==(const SimpleCarData&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimpleCarData, (), (id, GarageID))

} // namespace rz
