/*
 * Turns the drag of one finger into a stick position. OnDragBegin claims the finger, OnDrag moves
 * the knob and stores the position, and OnFrame raises it even when the finger rests. Restart ends
 * the hold and centres the knob.
 */
#include "modes/photo/TouchJoystickPhotoCam.h"

#include "platform/display/Screen.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Widget.h"

namespace rz {

RZ_COMPONENT(TouchJoystickPhotoCam);

void TouchJoystickPhotoCam::Restart() {
    lastFingerId.reset();
    position = {};
    _knob->SetLocalPosition({});
}

void TouchJoystickPhotoCam::OnFrame() {
    if (!lastFingerId) return;
    // A changed screen size ends the hold, and the finger has to start a new drag.
    if (Screen::Size() != origScreenResolution) return Restart();
    onUpdateValue.Raise(position);
}

void TouchJoystickPhotoCam::OnDragBegin(const PointerEvent& event) {
    if (lastFingerId) return;
    lastFingerId = event.pointer;
    origScreenResolution = Screen::Size();
}

void TouchJoystickPhotoCam::OnDrag(const PointerEvent& event) {
    if (lastFingerId != event.pointer) return;
    Widget& pad = *GetComponent<Widget>();
    Vector2 pull = pad.ScreenToLocal(event.position) - pad.Box().Center();
    // Shortens a pull beyond the radius and leaves a smaller one as it is. With radius 50, a pull
    // of (80, 60) is 100 long and becomes (40, 30), which gives the position (0.8, -0.6).
    pull *= radius / std::max(glm::length(pull), radius);
    _knob->SetLocalPosition({pull, 0});
    position = Vector2(pull.x, -pull.y) / radius;
}

void TouchJoystickPhotoCam::OnDragEnd(const PointerEvent& event) {
    if (lastFingerId == event.pointer) Restart();
}

} // namespace rz
