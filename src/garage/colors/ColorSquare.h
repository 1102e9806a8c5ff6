#pragma once

#include "garage/colors/ColorHSB.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiComponent.h"

namespace rz {

// All the shades of one hue: saturation grows to the right, and brightness upwards.
class ColorSquare : public UiComponent, public DragHandler {
public:
    ColorHSB shade;
    Event<ColorHSB> picked;

    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void Draw(Painter& painter) override;

private:
    float _radius = 0;
    float _handleSize = 32;
    float _handleRim = 4;

    BOOST_DESCRIBE_CLASS(ColorSquare, (UiComponent), (), (), (_radius, _handleSize, _handleRim))
};

} // namespace rz
