/*
 * Bends linear progress into the curve of each ease, with the bounce pieced together from four
 * parabolas.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace rz {
namespace {

// Each arc is centred on middle / 2.75 and bottoms out at top. The arcs meet at 1: the second
// gives 0.25 + 0.75 at both of its ends.
float Bounce(float t) {
    const auto arc = [t](float middle, float top) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        // Passes 1 once left drops below about 0.63, then settles back to it.
        case Ease::OutBack: return 1 + left * left * (1.70158f - 2.70158f * left);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace rz
