/*
 * Steers the cinematic camera from three on-screen joysticks and from the gamepad. Both routes end
 * in the same OnMove and OnRotate, which scale the stick by the sliders' multipliers and pass the
 * result to MainCameraManager. The sliders start from the stored settings, and each change is
 * stored and taken up at once.
 */
#include "modes/photo/CameraControllerPanel.h"

#include "data/settings/ISettingsAssistant.h"
#include "modes/cameras/MainCameraManager.h"
#include "modes/input/AlternativeInputManager.h"
#include "modes/photo/TouchJoystickPhotoCam.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(CameraControllerPanel);

void CameraControllerPanel::OnStart() {
    moveJoystick->onUpdateValue.Subscribe(this, &CameraControllerPanel::OnMove);
    rotateJoystick->onUpdateValue.Subscribe(this, &CameraControllerPanel::OnRotate);
    additionalJoystick->onUpdateValue.Subscribe(this, &CameraControllerPanel::OnAdditionalMove);
    // The sliders are filled before their handlers are subscribed, so that loading the settings
    // does not write them back.
    moveSlider->SetValue(Settings().CamJoysticSensMove.Get());
    rotateSlider->SetValue(Settings().CamJoysticSensRotate.Get());
    extraSlider->SetValue(Settings().CamJoysticSensExtra.Get());
    moveSlider->changed.Subscribe(this, &CameraControllerPanel::ChangeSensetivityMove);
    rotateSlider->changed.Subscribe(this, &CameraControllerPanel::ChangeSensetivityRotate);
    extraSlider->changed.Subscribe(this, &CameraControllerPanel::ChangeSensetivityExtra);
    // No handler has run yet, so the multipliers must be fetched here once.
    UpdateValues();
}

void CameraControllerPanel::OnFrame() {
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    // The gamepad moves the camera only in cinematic mode, since in a ride the same
    // horizontalInput carries the steering.
    if (!hub || !MainCameraManager::ins || !MainCameraManager::ins->isEnabledCinematicCamera) return;
    if (hub->IsLeftStickMoved()) OnRotate({hub->camRotateHorizontal, hub->camRotateVertical});
    if (hub->IsRightStickMoved()) OnMove({hub->horizontalInput, hub->rightStickVertical});
}

void CameraControllerPanel::OnMove(Vector2 stick) {
    // Multiplied by the frame time, so the speed does not hang on the frame rate: a full stick
    // with a multiplier of 4 moves 0.08 in a frame of 0.02 seconds. The stick's y goes to the z
    // axis.
    MainCameraManager::ins->Move(Vector3(stick.x, 0, stick.y) * Time::Delta() * multiplerMove);
}

void CameraControllerPanel::OnRotate(Vector2 stick) {
    // The axes swap, because a sideways push turns about y and an upward one about x. With a
    // multiplier of 2, a stick at (0, 1) gives (-2, 0, 0).
    MainCameraManager::ins->Rotate(Vector3(-stick.y, stick.x, 0) * multiplerRotate);
}

void CameraControllerPanel::OnAdditionalMove(Vector2 stick) {
    // Sideways rolls the camera about z by the extra multiplier. Up and down shifts it along y,
    // but by the move multiplier, so the extra slider affects only the roll.
    MainCameraManager::ins->Rotate({0, 0, -stick.x * extraMultiplerRotate});
    MainCameraManager::ins->Move({0, stick.y * Time::Delta() * multiplerMove, 0});
}

void CameraControllerPanel::ChangeSensetivityMove(float value) {
    Settings().CamJoysticSensMove.Set(value);
    // This rereads the sliders and not the argument, so a slider must already hold its new value
    // when it raises the event.
    UpdateValues();
}

void CameraControllerPanel::ChangeSensetivityRotate(float value) {
    Settings().CamJoysticSensRotate.Set(value);
    UpdateValues();
}

void CameraControllerPanel::ChangeSensetivityExtra(float value) {
    Settings().CamJoysticSensExtra.Set(value);
    UpdateValues();
}

void CameraControllerPanel::UpdateValues() {
    multiplerMove = moveSlider->Value();
    multiplerRotate = rotateSlider->Value();
    extraMultiplerRotate = extraSlider->Value();
}

void CameraControllerPanel::DisableCinemaCamera() {
    // The pause window makes the same call to enter this mode.
    MainCameraManager::ins->EnableDisableCinematiCamera();
}

// clang-format off
void CameraControllerPanel::CameraMoveForward() { MainCameraManager::ins->CameraMoveForward(); }
// The single steps pass no amount, so the multipliers above have no effect on them.
void CameraControllerPanel::CameraMoveBack() { MainCameraManager::ins->CameraMoveBack(); }
void CameraControllerPanel::CameraMoveLeft() { MainCameraManager::ins->CameraMoveLeft(); }
void CameraControllerPanel::CameraMoveRight() { MainCameraManager::ins->CameraMoveRight(); }
void CameraControllerPanel::CameraMoveUp() { MainCameraManager::ins->CameraMoveUp(); }
void CameraControllerPanel::CameraMoveDown() { MainCameraManager::ins->CameraMoveDown(); }
// The turns are likewise left wholly to the camera manager.
void CameraControllerPanel::CameraRotateLeft() { MainCameraManager::ins->CameraRotateLeft(); }
void CameraControllerPanel::CameraRotateRight() { MainCameraManager::ins->CameraRotateRight(); }
void CameraControllerPanel::CameraRotateUp() { MainCameraManager::ins->CameraRotateUp(); }
void CameraControllerPanel::CameraRotateDown() { MainCameraManager::ins->CameraRotateDown(); }
void CameraControllerPanel::CameraRotateLeftAngle() { MainCameraManager::ins->CameraRotateLeftAngle(); }
void CameraControllerPanel::CameraRotateRightAngle() { MainCameraManager::ins->CameraRotateRightAngle(); }
// clang-format on

} // namespace rz
