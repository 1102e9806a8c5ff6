#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

// On a camera that draws to the screen: grades the cameras' picture, but not the interface, while it is enabled.
class ColorGrading final : public Component {
public:
    float contrast = 1.12f;
    float saturation = 1.15f;
    // The dark and the bright parts are multiplied by these.
    Color shadows = Color::Rgb(0xEBF5FF);
    Color highlights = Color::Rgb(0xFFFAF0);
    // How much the corners darken.
    float vignette = 0.3f;

    BOOST_DESCRIBE_CLASS(ColorGrading, (Component), (contrast, saturation, shadows, highlights, vignette), (), ())
};

} // namespace rz
