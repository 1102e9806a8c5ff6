#pragma once

#include "content/cars/CarDescription.h"
#include "content/modelling/Curves.h"
#include "platform/geometry/MeshData.h"

namespace rz::content {

// The room that is kept for a right wheel to steer and rise in, before the car's `lift`.
struct Well {
    Well(const CarDescription& car, bool front);

    // From the side, down to the ground.
    Outline Profile() const;

    Vector3 hub;
    float halfLength;
    float top;
    float innerX;
};

// The right half of a lining, less what lies in the wells.
MeshData ClearOfWells(MeshData half, const CarDescription& car);
// The floor's height along the car: low between the axles, and high over each to give the suspension room.
Graph FloorLine(const CarDescription& car, float low);

} // namespace rz::content
