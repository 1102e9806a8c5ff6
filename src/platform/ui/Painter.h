#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/core/Color.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/text/Glyph.h"

namespace rz {

class Texture;

enum class FillMode { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMode, Horizontal, Vertical, Radial)

// A rounded rectangle: all that the interface is drawn with, besides glyphs.
struct UiShape {
    Rect rect;
    Color color;
    float radius = 0;
    // The colour at the bottom, or at the right.
    std::optional<Color> gradient;
    bool gradientAcross = false;
    // Above 0, only a rim of this width.
    float rim = 0;
    // Above 0, only a shadow that reaches this far around it.
    float blur = 0;
    std::shared_ptr<Texture> texture;
    // In fractions of the texture, from its top left.
    Rect region{{0, 0}, {1, 1}};
    // From the left, from the bottom, or clockwise from the top.
    float fill = 1;
    FillMode fillMode = FillMode::Horizontal;
};

// What a UiComponent draws with, in its widget's own pixels.
class Painter {
public:
    virtual void Draw(const UiShape& shape) = 0;
    // Glyphs with no colour of their own take `color`. Thickened ones all do: they make an outline or a shadow.
    virtual void Draw(std::span<const PlacedGlyph> glyphs, Vector2 origin, float size, Color color,
                      std::optional<float> thicken = {}) = 0;

    // Set for each component, which may change it.
    UiState state;

protected:
    ~Painter() = default;
};

} // namespace rz
