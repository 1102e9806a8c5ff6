#pragma once

#include <string>

#include "garage/decals/DecalSide.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace rz {

// One decal on a car. The pose is that of its root in its container.
struct DecalData {
    // Unique on its car.
    std::string uID;
    // Always shown opaque.
    Color color = Colors::Clear;
    int spriteID = 0;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1};
    DecalSide decalSide = DecalSide::NONE;
    bool mirror = false;
    bool inverse = false;
    // It lies on the truck bed.
    bool bed = false;

    // As the editor starts one.
    static DecalData New(std::string uID, int spriteID, DecalSide side) {
        return {.uID = std::move(uID), .color = Colors::White, .spriteID = spriteID, .decalSide = side};
    }

    // Takes everything but the identity.
    void Replace(DecalData other) {
        other.uID = uID;
        *this = std::move(other);
    }

    // As a car's record does.
    static constexpr bool readForgivingly = true;

    bool operator==(const DecalData&) const = default;
};
BOOST_DESCRIBE_STRUCT(DecalData, (), (uID, color, spriteID, position, rotation, scale, decalSide, mirror, inverse, bed))

inline DecalPlacement GetPlacementFromDecal(const DecalData& decal) {
    return PlacementOf(decal.decalSide);
}

inline bool IsDecalOnGlass(const DecalData& decal) {
    return GetPlacementFromDecal(decal) == DecalPlacement::GLASSES;
}

inline bool IsDecalOnChrome(const DecalData& decal) {
    return GetPlacementFromDecal(decal) == DecalPlacement::CHROME;
}

inline bool IsDecalOnDetails(const DecalData& decal) {
    return GetPlacementFromDecal(decal) == DecalPlacement::DETAILS;
}

inline bool IsDecalOnAccessories(const DecalData& decal) {
    return GetPlacementFromDecal(decal) == DecalPlacement::ACCESSORIES;
}

} // namespace rz
