#include "platform/ui/VirtualButton.h"

#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(VirtualButton);

void VirtualButton::OnPressedChanged(bool pressed) {
    if (!_button.empty()) pressed ? VirtualInput::Press(_button) : VirtualInput::Release(_button);
    if (!_axis.empty()) VirtualInput::SetAxis(_axis, this, pressed ? _axisValue : 0);
    (pressed ? onPress : onRelease).Raise();
}

} // namespace rz
