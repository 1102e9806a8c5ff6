#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Light.h"

namespace rz {

class Reflections;

// All that lights one view.
struct Lighting {
    // Takes a directional light as the sun.
    void Add(const Light& light);

    Ambience ambience;
    // The sky's, when there are none.
    const Reflections* reflections = nullptr;
    Vector3 toSun = Axis::Up;
    Vector3 sunLight;
    bool bakedSun = false;
    LightShadows shadows = LightShadows::None;
    std::vector<const Light*> lamps;
};

} // namespace rz
