/*
 * Converts between RGB and hue, saturation and brightness, with the hue as a share of the circle.
 */
#include "garage/colors/ColorHSB.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace rz {

ColorHSB ColorHSB::From(Color color, const ColorHSB& before) {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const float spread = most - least;
    ColorHSB result{before.hue, most > 0 ? spread / most : before.saturation, most, color.a};
    if (spread > 0) {
        // Orange (1, 0.5, 0) gives 0.5 sixths, a hue of 0.083; (1, 0, 0.5) gives -0.5, which
        // Repeat wraps to a hue of 0.917.
        const float sixths = most == color.r   ? (color.g - color.b) / spread
                             : most == color.g ? (color.b - color.r) / spread + 2
                                               : (color.r - color.g) / spread + 4;
        result.hue = Repeat(sixths / 6, 1);
    }
    return result;
}

Color ColorHSB::ToColor() const {
    const auto channel = [this](float start) {
        const float sixths = Repeat(start + hue * 6, 6);
        // For a hue of 0.083 at full saturation and brightness, green has sixths = 3.5, so 1 -
        // min(3.5, 0.5) = 0.5.
        return brightness * (1 - saturation * Clamp01(std::min(sixths, 4 - sixths)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

} // namespace rz
