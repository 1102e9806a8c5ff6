#include "car/hydraulics/SuspensionController.h"

#include "car/hydraulics/BaseCarController.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {

bool SuspensionController::PlayerIsInControl() const {
    return carController && !carController->isBot && carController->vController->isControlable;
}

bool SuspensionController::PadHeld(std::string_view action) {
    return AlternativeInputManager::ins && AlternativeInputManager::ins->GetButton(action);
}

void SuspensionController::OnFrame() {
    if (PlayerIsInControl()) ReadControls();
}

void SuspensionController::OnPhysicsStep() {
    if (PlayerIsInControl() && HopIsHeld()) HopByKey();
}

void LiftTowards(SceneObject& object, Vector3 target, float speed) {
    object.SetLocalPosition(Lerp(object.LocalPosition(), target, Time::Delta() * speed));
}

} // namespace rz
