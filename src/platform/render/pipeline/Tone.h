#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

// Between colours as they are shown and amounts of light. Shaders/Common.glsl has the same curves. A gamma of 2
// stands in for sRGB's, as a square root is far cheaper than a power.
namespace rz::Tone {

inline Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Color ToColor(Vector3 rgb, float alpha = 1) {
    return {rgb.r, rgb.g, rgb.b, alpha};
}

inline Vector3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}

// The light that the tone curve would show as this colour.
inline Vector3 LightOf(Vector3 shown) {
    const Vector3 linear = shown * shown;
    return linear / glm::sqrt(glm::max(1.0f - linear * linear, 0.04f));
}

} // namespace rz::Tone
