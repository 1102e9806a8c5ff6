/*
 * Turns a drag into saturation and brightness, and paints the square with a round handle at the
 * chosen shade. The hue is only read here, never changed.
 */
#include "garage/colors/ColorSquare.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Painter.h"

namespace rz {

RZ_COMPONENT(ColorSquare);

void ColorSquare::OnDrag(const PointerEvent& event) {
    const Vector2 at = GetWidget().ScreenToLocal(event.position) / GetWidget().Size();
    shade.saturation = Clamp01(at.x);
    // Local y grows downwards, so a finger a quarter of the way down gives 0.75. Past an edge, the
    // value stays at its limit.
    shade.brightness = Clamp01(1 - at.y);
    picked.Raise(shade);
}

void ColorSquare::Draw(Painter& painter) {
    const Rect box = GetWidget().Box();
    painter.Draw({box, Colors::White, _radius, ColorHSB{shade.hue, 1, 1}.ToColor(), true});
    painter.Draw({box, Colors::Clear, _radius, Colors::Black});

    const Rect handle = Expanded({Vector2(shade.saturation, 1 - shade.brightness) * box.size, {}}, _handleSize / 2);
    painter.Draw({.rect = handle, .color = Colors::Black, .radius = _handleSize, .blur = _handleRim});
    painter.Draw({handle, Colors::White, _handleSize});
    painter.Draw({Expanded(handle, -_handleRim), shade.ToColor().WithAlpha(1), _handleSize});
}

} // namespace rz
