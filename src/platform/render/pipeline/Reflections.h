#pragma once

#include <array>
#include <functional>

#include "platform/gl/Texture.h"

namespace rz {

// The light from every direction, as a mirror sees it and blurred for rougher surfaces. Each is one flat
// picture, the sphere spread out evenly around +Y: reading that costs a fraction of a cube map, and its only
// seam is straight down.
class Reflections {
public:
    explicit Reflections(const std::function<Vector3(Vector3 direction)>& light);

    void Bind(int unit, float roughness) const;

private:
    std::array<std::unique_ptr<Texture>, 4> _levels;
};

} // namespace rz
