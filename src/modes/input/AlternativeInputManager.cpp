#include "modes/input/AlternativeInputManager.h"

#include "data/settings/ISettingsAssistant.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(AlternativeInputManager);

void AlternativeInputManager::OnCreate() {
    if (ClaimSingleton(ins)) steerType = static_cast<SteeringType>(Settings().SteerType.Get());
}

void AlternativeInputManager::OnFrame() {
    // TODO(Gamepad): read the accelerometer, the pad's axes, its jump stick and its reset.
    verticalInput = VirtualInput::Axis("Vertical");
}

bool AlternativeInputManager::GetButton(std::string_view) const {
    // TODO(Gamepad): ask player 0.
    return false;
}

bool AlternativeInputManager::GetButtonUp(std::string_view) const {
    // TODO(Gamepad): ask player 0.
    return false;
}

} // namespace rz
