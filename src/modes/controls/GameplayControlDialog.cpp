/*
 * Switches the screen between the driving controls and the photo camera's, and passes the player's
 * presses on to the car, the camera manager and the settings. The camera manager's event drives
 * the switch, so EnableCinematicCamera merely asks for it. Inside the photo controls, the
 * arranging panel and the shooting panel replace each other.
 */
#include "modes/controls/GameplayControlDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "audio/AudioManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/cameras/MainCameraManager.h"
#include "modes/controls/ButtonPosSaver.h"
#include "modes/controls/ControlsPanel.h"
#include "modes/input/AlternativeInputManager.h"
#include "modes/pause/GameplayPauseDialog.h"
#include "modes/photo/TimeScaler.h"
#include "platform/core/Log.h"
#include "platform/input/Gamepad.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace rz {
namespace {

// Hides by alpha, 1 or 0, and leaves the object active. The touch flag then also tells whether the
// group is on offer, which OnFrame relies on.
void Offer(CanvasGroup& group, bool offered) {
    group.alpha = offered;
    group.takesTouches = offered;
}

} // namespace

RZ_COMPONENT(GameplayControlDialog);

void GameplayControlDialog::OnOpen(const Params&) {
    if (MainCameraManager::ins) {
        MainCameraManager::ins->OnEnabledCinematicCamera.Subscribe(this,
                                                                   &GameplayControlDialog::OnEnabledCinematicCamera);
    }
    ShowSteeringType();
    controlsPanel->CheckBed();
}

// Reads the manager's current type. The accelerometer gets neither arrows nor wheel but keeps the
// other buttons; a gamepad hides all three.
void GameplayControlDialog::ShowSteeringType() {
    const SteeringType type = AlternativeInputManager::ins->steerType;
    leftRightObj->SetActive(type == SteeringType::BUTTONS);
    steeringWheelObj->SetActive(type == SteeringType::STEERING_WHEEL);
    otherButtons->SetActive(type != SteeringType::GAMEPAD);
}

void GameplayControlDialog::OnFrame() {
    const AlternativeInputManager& hub = *AlternativeInputManager::ins;
    // The touch flag is off while the photo camera is on, so the key cannot toggle the handbrake
    // then.
    if (hub.GetButtonUp("PermamentHandbrake") && panelControls->takesTouches) HandbrakeActive();
    _noGamepadNote->SetActive(hub.steerType == SteeringType::GAMEPAD && !Gamepad::IsConnected());
}

void GameplayControlDialog::UseButtons() {
    Settings().SteerType.Set(static_cast<int>(SteeringType::BUTTONS));
    AlternativeInputManager::ins->ChangeControlType();
    // This dialog is already open, so its controls have to be switched here as well.
    ShowSteeringType();
}

void GameplayControlDialog::Pause() {
    Dialogs().Open<GameplayPauseDialog>();
}

void GameplayControlDialog::HandbrakeActive() {
    IsEnabledHandbrake = !IsEnabledHandbrake;
    if (IsEnabledHandbrake) AudioManager::Play(&AudioManager::sfxHandbrake);
    ApplyHandbrake();
}

// Brings the car and both button pictures in line with the flag without changing it. With no car,
// the pictures still follow.
void GameplayControlDialog::ApplyHandbrake() {
    if (const Ref<CarSettings> car = CarManager::ins->lastSpawnedCar) {
        car->GetComponent<BaseCarController>()->Handbrake(IsEnabledHandbrake);
    }
    handbrakeEnabled->SetActive(IsEnabledHandbrake);
    handbrakeDisabled->SetActive(!IsEnabledHandbrake);
}

void GameplayControlDialog::EnableCinematicCamera() {
    MainCameraManager::ins->EnableDisableCinematiCamera();
}

void GameplayControlDialog::OnEnabledCinematicCamera(bool active) {
    Log::Info("OnEnabledCinematicCamera -  GameplayControlDialog: {}", active);
    Offer(*panelControls, !active);
    Offer(*panelCamera, active);
    // Turning the camera on ends here; the rest is for the return to driving.
    if (active) return EnableCamConfigPanel();
    // The camera has let the handbrake go, and the driving controls have no way to end a still frame.
    ApplyHandbrake();
    if (TimeScaler::IsFrozen()) Time::SetScale(1);
    configPanel->SetActive(false);
    photoCamPanel->SetActive(false);
}

void GameplayControlDialog::EnableCamConfigPanel() {
    transpPhotoInterfaceSlider->SetValueWithoutNotify(Settings().CamInterfaceTransparency.Get());
    configPanel->SetActive(true);
    photoCamPanel->SetActive(false);
    // The slider was set silently, so the stored transparency is applied to the buttons by hand.
    OnChangeTransparency(transpPhotoInterfaceSlider->Value());
}

void GameplayControlDialog::EnablePhotoCamPanel() {
    configPanel->SetActive(false);
    // The panel has to be active before its buttons load, because Place does not pull an inactive
    // control back onto the screen.
    photoCamPanel->SetActive(true);
    // Saved before the load below, so that a button type found in both lists shows its new place
    // at once.
    for (const Ref<ButtonPosSaver>& button : butttonsCamConfig) button->SaveButtonPosAndSize();
    for (const Ref<ButtonPosSaver>& button : butttonsCamControll) button->LoadButtonPos();
}

void GameplayControlDialog::OnChangeTransparency(float value) {
    for (const Ref<CanvasGroup>& group : canvasGroupsPhotoModeButtons) group->alpha = value;
    Settings().CamInterfaceTransparency.Set(value);
}

} // namespace rz
