/*
 * Decides when a wheel's hydraulics listen to the player. Both the frame and the physics step pass
 * the same test of control before they reach the hooks that the front and rear kinds supply.
 */
#include "car/hydraulics/SuspensionController.h"

#include "car/hydraulics/BaseCarController.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {

bool SuspensionController::PlayerIsInControl() const {
    return carController && !carController->isBot && carController->vController->isControlable;
}

Ref<AlternativeInputManager> SuspensionController::Pad() const {
    return carController && carController->onScreenControlsOnly ? nullptr : AlternativeInputManager::ins;
}

bool SuspensionController::PadHeld(std::string_view action) const {
    const Ref<AlternativeInputManager> hub = Pad();
    return hub && hub->GetButton(action);
}

void SuspensionController::OnFrame() {
    if (PlayerIsInControl()) ReadControls();
}

void SuspensionController::OnPhysicsStep() {
    if (PlayerIsInControl() && HopIsHeld()) HopByKey();
}

void LiftTowards(SceneObject& object, Vector3 target, float speed) {
    // The step is a share of the distance left, so the move slows as it nears the target: at speed
    // 6, a frame of 0.02 s covers 0.12 of the gap.
    object.SetLocalPosition(Lerp(object.LocalPosition(), target, Time::Delta() * speed));
}

} // namespace rz
