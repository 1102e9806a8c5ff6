#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace rz {

// How small and how large, by each of its axes, a part of a car is drawn: an accessory or a rim part. The handles and
// the typed scales stop there, and a part is built at its record's scale held to it, so that no size hides a part.
inline constexpr float LeastPartScale = 0.02f;
inline constexpr float MostPartScale = 20;

// Each axis keeps its sign, which mirrors the part; zero counts as positive.
inline Vector3 HeldPartScale(Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        const float size = std::clamp(std::abs(scale[axis]), LeastPartScale, MostPartScale);
        scale[axis] = std::signbit(scale[axis]) ? -size : size;
    }
    return scale;
}

} // namespace rz
