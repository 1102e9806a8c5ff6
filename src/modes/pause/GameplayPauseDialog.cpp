/*
 * Slows the game while the pause window is open and shows the controls that suit the current scene
 * and location. The ways out differ in what they do to time: Resume restores it, while the input
 * settings keep it held.
 */
#include "modes/pause/GameplayPauseDialog.h"

#include "app/UIManager.h"
#include "modes/cameras/MainCameraManager.h"
#include "modes/events/GameEventsManager.h"
#include "modes/input/KeysManager.h"
#include "modes/scene/GameSceneController.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(GameplayPauseDialog);

void GameplayPauseDialog::OnOpen(const Params&) {
    StopTime();
    const Ref<GameSceneController> scene = GameSceneController::ins;
    // Without a scene controller both flags are false, and all the optional controls are hidden.
    const bool riding = scene && scene->IsFreeRide();
    const bool online = scene && scene->gameType == GameTypes::ONLINE_FREERIDE;
    const std::string& location = GameEventsManager::ins->selectedLocation.locationID;
    enableCinematicCamButton->SetActive(riding);
    inputSettingsButton->SetActive(riding);
    teleportsPanel->SetActive(riding && location == "City");
    teleportsPanelHangar->SetActive(riding && location == "Hangar");
    skyPanel->SetActive(riding && location == "City");
    nicknamesToggle->SetActive(online);
    if (online) checkBoxNicknames->SetActive(MainCameraManager::ins->playersNicknamesEnabled);
}

void GameplayPauseDialog::StopTime() {
    // The scale is tiny but not zero.
    Time::SetScale(PausedTimeScale);
}

void GameplayPauseDialog::Resume() {
    Time::SetScale(1);
    Close();
}

void GameplayPauseDialog::EnableCinematicCamera() {
    Resume();
    MainCameraManager::ins->EnableDisableCinematiCamera();
}

void GameplayPauseDialog::EnableDisableNicknames() {
    MainCameraManager::ins->EnableDisabePlayersNicknamesUI();
    // Read after the switch, so that the check mark shows the new state.
    checkBoxNicknames->SetActive(MainCameraManager::ins->playersNicknamesEnabled);
}

void GameplayPauseDialog::OpenInputSettings() {
    // Close is used instead of Resume to keep time held; the callback in KeysManager::ShowUI sets
    // it running again.
    Close();
    KeysManager::ins->ShowUI(true);
}

void GameplayPauseDialog::GoToGarage() {
    UIManager::ins->GoToGarage();
}

} // namespace rz
