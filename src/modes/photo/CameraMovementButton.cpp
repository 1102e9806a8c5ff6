/*
 * Polls the Control on the same object, which must have one, and raises OnPressed in each frame
 * that finds it pressed.
 */
#include "modes/photo/CameraMovementButton.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Control.h"

namespace rz {

RZ_COMPONENT(CameraMovementButton);

void CameraMovementButton::OnFrame() {
    if (GetComponent<Control>()->IsPressed()) OnPressed.Raise();
}

} // namespace rz
