#pragma once

#include <optional>
#include <string>
#include <vector>

#include "car/records/MaterialType.h"
#include "platform/core/Math.h"

namespace rz {

// One accessory model in a custom rim.
struct RimsPartData {
    int id = 0;
    MaterialType matType = MaterialType::NONE;
    // Unique in its rim.
    std::string uID;
    // Of the pivot, in the rim.
    Vector3 position;
    // Of the part, in its pivot.
    Vector3 rotation;
    Vector3 scale{1};
    bool mirror = false;
    // A spinner: it follows the wheel without rolling with it.
    bool spin = false;

    // Takes everything but the identity and `spin`.
    void Replace(RimsPartData other) {
        other.uID = uID;
        other.spin = spin;
        *this = std::move(other);
    }

    // As a car's record does.
    static constexpr bool readForgivingly = true;

    bool operator==(const RimsPartData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RimsPartData, (), (id, matType, uID, position, rotation, scale, mirror, spin))

// A rim built from parts. With none it counts as no rim, and has no id.
struct RimData {
    // "rim" and a GUID.
    std::optional<std::string> uID;
    std::vector<RimsPartData> parts;

    // As a car's record does.
    static constexpr bool readForgivingly = true;

    bool operator==(const RimData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RimData, (), (uID, parts))

} // namespace rz
