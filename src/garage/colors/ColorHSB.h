#pragma once

#include "platform/core/Color.h"

namespace rz {

// Each from 0 to 1.
struct ColorHSB {
    float hue = 0;
    float saturation = 0;
    float brightness = 0;
    float alpha = 1;

    // A grey has no hue and black no saturation, so those are kept from `before`.
    static ColorHSB From(Color color, const ColorHSB& before);
    Color ToColor() const;
};

} // namespace rz
