#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace rz {

struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

struct PlacedGlyph {
    GlyphId id;
    // Of its pen, on the baseline.
    Vector2 position;
    float advance = 0;
    // The first of the characters that it shows.
    size_t character = 0;
    std::optional<Color> color;
};

} // namespace rz
