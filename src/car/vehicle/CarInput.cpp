/*
 * Feeds the base class from the shared input manager, and falls back on the base's own readings
 * when there is none.
 */
#include "car/vehicle/CarInput.h"

#include "car/hydraulics/BackSuspensionController.h"
#include "car/hydraulics/FrontSuspensionController.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(CarInput);

float CarInput::ReadSteer() const {
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    // A missing hub counts as BUTTONS, so the cases that read from it are reached only when it
    // exists.
    switch (hub ? hub->steerType : SteeringType::BUTTONS) {
        case SteeringType::BUTTONS: return VehicleInput::ReadSteer();
        case SteeringType::STEERING_WHEEL: return hub->steerWheelInput;
        case SteeringType::ACCELEROMETER: return hub->accelerometerSteerinput;
        case SteeringType::GAMEPAD: return hub->horizontalInput;
    }
    return Steer;
}

float CarInput::ReadPedals() const {
    // Here the hub replaces the base reading, while the handbrake adds the two.
    return AlternativeInputManager::ins ? AlternativeInputManager::ins->verticalInput : VehicleInput::ReadPedals();
}

float CarInput::ReadHandbrake() const {
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    return VehicleInput::ReadHandbrake() + (hub ? hub->handbrakeInput : 0);
}

} // namespace rz
