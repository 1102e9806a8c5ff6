/*
 * Turns a button's press and release into VirtualInput buttons and an axis, then raises its own
 * event.
 */
#include "platform/ui/VirtualButton.h"

#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(VirtualButton);

void VirtualButton::OnPressedChanged(bool pressed) {
    const auto feed = [&](const std::string& button) {
        if (pressed) VirtualInput::Press(button);
        // A momentary button is released in the same call that pressed it, and lifting the finger
        // sends nothing more; any other is released on the lift.
        if (pressed == _momentary) VirtualInput::Release(button);
    };
    if (!_button.empty()) feed(_button);
    for (const std::string& button : _with) feed(button);
    if (!_axis.empty()) VirtualInput::SetAxis(_axis, this, pressed ? _axisValue : 0);
    (pressed ? onPress : onRelease).Raise();
}

} // namespace rz
