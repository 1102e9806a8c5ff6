/*
 * Keeps a value within a range, draws it as a handle on a track and changes it by dragging.
 * Limited is applied on each path that sets the value. PointOf maps values to points, and OnDrag
 * runs that mapping backwards, so drawing and touch agree in vertical and mirrored sliders too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Ui.h"

namespace rz {

RZ_COMPONENT(Slider);

float Slider::Limited(float value) const {
    if (std::isnan(value)) return _min;
    // Steps count from `_min`: with a minimum of 1 and steps of 3, 5.2 becomes 4. The limits come
    // last, so the maximum can be reached off the steps: in 0 to 10 by 4, 10 rounds to 12 and is
    // cut to 10. They are sorted, as clamp needs, even if the range is reversed.
    if (_step > 0) value = _min + std::round((value - _min) / _step) * _step;
    // Adding zero turns a rounded -0 into 0.
    return std::clamp(_wholeNumbers ? std::round(value) + 0.0f : value, std::min(_min, _max), std::max(_min, _max));
}

void Slider::SetValue(float value) {
    value = Limited(value);
    // The new value is stored before the events, so listeners that read it see it. Setting an
    // equal value raises nothing.
    if (std::exchange(_value, value) == value) return;
    onChange.Raise(value);
    changed.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // The value may change to fit, but without an event.
    _value = Limited(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    _value = Limited(_value);
}

Vector2 Slider::PointOf(float value) const {
    const Rect box = GetWidget().Inside();
    const float along = InverseLerp(_min, _max, value) - 0.5f;
    Vector2 point = box.Center();
    // Upwards, and in a mirrored interface leftwards.
    const bool backwards = _vertical || GetWidget().Mirrored();
    // The handle's size is taken off so that it stays inside. With 200 of room, a handle of 20 and
    // a value at 75%, the point lies 45 from the centre.
    point[_vertical] += (backwards ? -along : along) * std::max(box.size[_vertical] - _handleSize, 0.0f);
    return point;
}

Vector2 Slider::ScreenPointOf(float value) const {
    Ui::LayOut();
    return GetWidget().LocalToScreen(PointOf(value));
}

void Slider::OnDrag(const PointerEvent& event) {
    const float at = GetWidget().ScreenToLocal(event.position)[_vertical];
    // The end points already include direction and mirroring, so no separate cases are needed.
    const float share = InverseLerp(PointOf(_min)[_vertical], PointOf(_max)[_vertical], at);
    // To a ten-thousandth of the range, which no finger can beat, so that round values come out round.
    if (Interactable()) SetValue(Lerp(_min, _max, std::round(share * 10000) / 10000));
}

void Slider::Draw(Painter& painter) {
    const auto bar = [&](Vector2 from, Vector2 to) {
        // Sorts the corners, as the handle may lie on either side of the start.
        return Expanded({glm::min(from, to), glm::abs(to - from)}, _thickness / 2);
    };
    const Vector2 handle = PointOf(_value);
    painter.Draw({bar(PointOf(_min), PointOf(_max)), _trackColor, _thickness});
    painter.Draw({bar(PointOf(_min), handle), _fillColor, _thickness});
    const Rect knob = Expanded({handle, {}}, _handleSize / 2);
    // Invisible until pressed, then up to a quarter of the fill's opacity.
    const Color halo = _fillColor.WithAlpha(_fillColor.a * 0.25f * PressAmount());
    painter.Draw({Expanded(knob, _thickness), halo, UiExtent::Unlimited});
    painter.Draw({.rect = knob, .color = _handleShadow, .radius = _handleSize, .blur = _thickness});
    painter.Draw({knob, _handleColor, _handleSize});
    // A dot over the knob: 0.32 off each side leaves 36% of its size.
    painter.Draw({Expanded(knob, -_handleSize * 0.32f), _fillColor, _handleSize});
}

} // namespace rz
