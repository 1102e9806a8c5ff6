#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rz {

// A ride starts at place 1, and online a fallen car comes back at place 2.
struct Teleport {
    int index = 0;
    std::vector<Vector3> positions;
};

// The teleport places of one location.
struct FreerideLocation {
    std::vector<Teleport> teleports;

    // From the markers of that location's scene. None while it is not loaded, or if it has no places.
    static std::optional<FreerideLocation> Load(const std::string& locationID);

    // The first with that index, or null.
    const Teleport* Find(int placeIndex) const;
    // The origin for a place that is missing or has no points.
    Vector3 GetRandomPosition(int placeIndex) const;
};

} // namespace rz
