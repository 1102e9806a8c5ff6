/*
 * Draws the track over the whole box, then the filled part on top of it from the left, and no fill
 * at all at 0.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Painter.h"

namespace rz {

RZ_COMPONENT(ProgressBar);

void ProgressBar::SetColor(Color color) {
    _color = color;
    _gradient.reset();
}

void ProgressBar::Draw(Painter& painter) {
    Rect bar = GetWidget().Box();
    painter.Draw({bar, _trackColor, bar.size.y});
    if (_value <= 0) return;
    // Never narrower than high, so the rounded ends fit: a 200 by 20 bar at 0.05 gets 20, not 10.
    bar.size.x = std::max(bar.size.x * Clamp01(_value), bar.size.y);
    painter.Draw({bar, _color, bar.size.y, _gradient, true});
}

} // namespace rz
