/*
 * Gathers the gamepad, accelerometer and arrow keys into plain fields once a frame. OnFrame
 * updates the action map first, then derives the camera, driving and jump values from it, and last
 * handles reset and pause. The steering type decides which sources feed the driving fields, and
 * ChangeControlType reloads it from the settings.
 */
#include "modes/input/AlternativeInputManager.h"

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/vehicle/CarInput.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/input/Accelerometer.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {
namespace {

constexpr float stickAtRest = 0.1f;
constexpr float stickAtItsEnd = 0.9f;

bool IsMoved(float x, float y) {
    return std::abs(x) > stickAtRest || std::abs(y) > stickAtRest;
}

} // namespace

RZ_COMPONENT(AlternativeInputManager);

void AlternativeInputManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    steerType = StoredSteerType();
    accelerometerSensetivity = Settings().AccelerometerSensetivity.Get();
    player.LoadBindings();
}

SteeringType AlternativeInputManager::StoredSteerType() {
    const auto type = static_cast<SteeringType>(Settings().SteerType.Get());
    // The check relies on BUTTONS being the first enumerator and GAMEPAD the last. A stored 7
    // falls outside and gives BUTTONS.
    return type >= SteeringType::BUTTONS && type <= SteeringType::GAMEPAD ? type : SteeringType::BUTTONS;
}

void AlternativeInputManager::ChangeControlType() {
    // Set before the event is raised, so that subscribers find the new type.
    steerType = StoredSteerType();
    OnChangeControlType.Raise();
}

float AlternativeInputManager::ArrowKeys() {
    // Both keys held together cancel out to 0.
    return static_cast<float>(Input::KeyHeld("Right") - Input::KeyHeld("Left"));
}

void AlternativeInputManager::OnFrame() {
    player.Update();
    camRotateVertical = player.Value("CameraRotateVertical");
    camRotateHorizontal = player.Value("CameraRotateHorizontal");
    rightStickVertical = player.Value("CameraMoveVertical");
    ReadDriving();
    ReadJumps();
    if (GetButton("ResetPosition")) ResetPlayerCar();
    if (GetButtonUp("Pause")) Dialogs().Escape();
}

// As the reset key does, it works only a car that the player drives.
void AlternativeInputManager::ResetPlayerCar() {
    if (!CarManager::ins) return;
    const Ref<BaseCarController> car = CarManager::ins->PlayerCarController;
    if (car && car->standartInput && car->standartInput->controlable) car->vController->ResetVehicle();
}

void AlternativeInputManager::ReadDriving() {
    if (steerType == SteeringType::ACCELEROMETER) {
        // Written only for this steering type; under the others the field keeps its last value.
        accelerometerSteerinput = Accelerometer::Acceleration().x * accelerometerSensetivity + ArrowKeys();
    }
    const bool byPad = steerType == SteeringType::GAMEPAD;
    // The absolute values make the sign of either control irrelevant: 0.8 on the accelerator and
    // -0.3 on the brake give 0.5.
    verticalInput =
        byPad ? std::abs(player.Value("Accelerate")) - std::abs(player.Value("Brake")) : VirtualInput::Axis("Vertical");
    // Read for every steering type, as IsRightStickMoved and the photo camera use it too.
    horizontalInput = player.Value("WheelSteer");
    handbrakeInput = byPad && GetButton("Handbrake");
}

void AlternativeInputManager::ReadJumps() {
    jumpStickHorizontal = player.Value("Side Wheels Jump");
    jumpStickVertical = player.Value("Front Back Wheels Jump");
    const bool left = jumpStickHorizontal < -stickAtItsEnd;
    const bool right = jumpStickHorizontal > stickAtItsEnd;
    const bool front = jumpStickVertical > stickAtItsEnd;
    const bool back = jumpStickVertical < -stickAtItsEnd;
    // A sideways push lifts both wheels of that side, a push along the other axis both wheels of
    // that end. With front and left together, three wheels are set and only backRight stays down.
    frontLeft = front || left;
    frontRight = front || right;
    backLeft = back || left;
    backRight = back || right;
    AllWheelJump = GetButton("AllWheelJump");
}

bool AlternativeInputManager::IsLeftStickMoved() const {
    return IsMoved(camRotateHorizontal, camRotateVertical);
}

bool AlternativeInputManager::IsRightStickMoved() const {
    return IsMoved(horizontalInput, rightStickVertical);
}

} // namespace rz
