#pragma once

#include "platform/core/Math.h"

namespace rz {

// In screen pixels; Widget::ScreenToLocal and Canvas::ScreenScale convert them.
struct PointerEvent {
    // Negative for a key, which presses a control at its centre.
    int pointer = 0;
    Vector2 position;
    Vector2 start;
    Vector2 delta;
};

// A component derives from this beside Component. A touch goes to all enabled handlers of one object: the nearest
// that has any, from the widget that was hit upwards. Each finger is followed on its own.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down, also when a drag takes the touch away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool /*over*/) {}

protected:
    ~PointerHandler() = default;
};

// A touch that moves goes to the nearest of these that wants it, from the widget that was hit upwards.
class DragHandler {
public:
    virtual bool WantsDrag(Vector2 /*direction*/) { return true; }
    // Whether the drag begins with the touch, as on a slider or a stick, instead of after some way.
    virtual bool DragsAtOnce() const { return false; }
    // A finger came down on it, or on something under it.
    virtual void OnTouched() {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
    // False passes the wheel upwards.
    virtual bool OnWheel(Vector2 /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

} // namespace rz
