#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Operations.h"
#include "platform/ui/Control.h"

namespace rz {

// A number between `min` and `max`, which is at the right or at the top. Either may be the greater.
class Slider : public Control, public DragHandler {
public:
    Operations onChange;
    Event<float> changed;
    // The finger has left it.
    Event<> released;

    float Value() const { return _value; }
    // Limited to the range. Handlers hear of a value only if it is a new one.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = Limited(value); }
    float Min() const { return _min; }
    float Max() const { return _max; }
    // These two keep the value within the range, without notifying.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    // Where a finger sets this value.
    Vector2 ScreenPointOf(float value) const;

    bool WantsDrag(Vector2) override { return Interactable(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { released.Raise(); }
    void Draw(Painter& painter) override;

private:
    float Limited(float value) const;
    // Of the handle's centre.
    Vector2 PointOf(float value) const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    // Above 0, it stops only at multiples of this from `min`.
    float _step = 0;
    bool _vertical = false;
    float _thickness = 8;
    float _handleSize = 32;
    Color _trackColor = Colors::Black;
    Color _fillColor = Colors::White;
    Color _handleColor = Colors::White;
    Color _handleShadow = Colors::Clear;

    BOOST_DESCRIBE_CLASS(Slider, (Control), (onChange), (),
                         (_min, _max, _value, _wholeNumbers, _step, _vertical, _thickness, _handleSize, _trackColor,
                          _fillColor, _handleColor, _handleShadow))
};

} // namespace rz
