/*
 * Sends its command on every frame while it is held, and one release when the finger lifts.
 */
#include "car/bed/BedControlButton.h"

#include "car/bed/BedControlManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BedControlButton);

void BedControlButton::OnFrame() {
    if (_pressed) BedControlManager::ins->PressedButton(buttonFunction, move);
}

void BedControlButton::OnPointerUp(const PointerEvent&) {
    // A button disabled while held has already cleared the flag, so a later lift sends no release.
    if (std::exchange(_pressed, false)) BedControlManager::ins->ButtonUp(buttonFunction, move);
}

} // namespace rz
