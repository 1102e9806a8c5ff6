#pragma once

#include <string>

#include "car/records/MaterialType.h"
#include "platform/core/Math.h"

namespace rz {

// One accessory on a car.
struct AccessoriesData {
    // The model.
    int id = 0;
    MaterialType matType = MaterialType::NONE;
    // Unique on its car.
    std::string uID;
    // Of the holder, in its container.
    Vector3 position;
    // Of the part, in its holder.
    Vector3 rotation;
    Vector3 scale{1};
    bool mirror = false;
    // It hangs on the truck bed.
    bool bed = false;
    // 0 is none.
    int group = 0;

    // Takes everything but the identity and the group.
    void Replace(AccessoriesData other) {
        other.uID = uID;
        other.group = group;
        *this = std::move(other);
    }

    // As a car's record does.
    static constexpr bool readForgivingly = true;

    bool operator==(const AccessoriesData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AccessoriesData, (), (id, matType, uID, position, rotation, scale, mirror, bed, group))

} // namespace rz
