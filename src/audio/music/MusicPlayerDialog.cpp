/*
 * Shows MusicManager's category, list and track, and starts the dance from them. OnOpen subscribes
 * UpdateView to AnyChanged, so a finished search or a newly loaded track redraws the window
 * through the same path as its opening. ChangeCategory serves both the two toggles and that
 * redraw, which is why it must be harmless to call with the category that is already set.
 */
#include "audio/music/MusicPlayerDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "audio/music/LoadedMusicList.h"
#include "audio/music/MusicManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/cameras/MainCameraController.h"
#include "modes/events/GameEventsManager.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace rz {
namespace {

constexpr auto permission = "android.permission.READ_MEDIA_AUDIO";

bool IsRepeatGame() {
    return GameEventsManager::ins->selectedEvent.danceControll == DanceControl::RENEWAL;
}

} // namespace

RZ_COMPONENT(MusicPlayerDialog);

void MusicPlayerDialog::OnOpen(const Params&) {
    MusicManager::ins->AnyChanged.Subscribe(this, &MusicPlayerDialog::UpdateView);
    // Paired with EnableCamera in OnDialogClose; both check `ins`, as the window can open where
    // there is no main camera.
    if (MainCameraController::ins) MainCameraController::ins->DisableCamera(this);
    // A repeat game is played without music, so it has no play time.
    playTimePanel->SetActive(!IsRepeatGame());
    UpdateView();
}

void MusicPlayerDialog::OnDialogClose() {
    if (MainCameraController::ins) MainCameraController::ins->EnableCamera(*this);
}

void MusicPlayerDialog::UpdateView() {
    ChangeCategory(static_cast<int>(MusicManager::ins->currentCategory));
    EnableDanceButton();
}

void MusicPlayerDialog::ChangeCategory(int category) {
    MusicManager& music = *MusicManager::ins;
    const auto chosen = static_cast<MusicPlayerCategory>(category);
    // The index counts within one list, so it means nothing in the other and is set to -1. A
    // redraw passes the current category and leaves the index alone.
    if (music.currentCategory != chosen) {
        music.currentCategory = chosen;
        music.playedTrackIndex = -1;
    }
    // SelectMusicCategoryDialog sets currentCategory without saving it, so the setting can differ
    // even when the category did not just change here.
    if (Settings().MusicPlayerCategory.Get() != category) Settings().MusicPlayerCategory.Set(category);
    // Without notify, or setting the toggles would lead back into ChangeCategory.
    buttonGameMusic->SetOnWithoutNotify(chosen == MusicPlayerCategory::GAME_MUSIC);
    buttonUser->SetOnWithoutNotify(chosen == MusicPlayerCategory::USER_MUSIC);
    searchButton->SetActive(chosen == MusicPlayerCategory::USER_MUSIC);
    emptyUserMusic->SetActive(chosen == MusicPlayerCategory::USER_MUSIC && music.patchesToAudio.empty());
    if (chosen == MusicPlayerCategory::USER_MUSIC) ReloadScroll(music.patchesToAudio);
    if (chosen == MusicPlayerCategory::GAME_MUSIC) ReloadScroll(music.gameMusicPatches);
}

void MusicPlayerDialog::ReloadScroll(const std::vector<std::string>& list) {
    // AnyChanged also comes for a mere pause or track change; an equal list returns here, so the
    // scroll is not switched off and on for those.
    if (loadedMusicLIstScroll->_scrollListData == list) return;
    loadedMusicLIstScroll->_scrollListData = list;
    loadedMusicLIstScroll->Object().SetActive(false);
    loadedMusicLIstScroll->Object().SetActive(true);
}

void MusicPlayerDialog::EnableDanceButton() {
    const bool ready = IsRepeatGame() || MusicManager::ins->HasTrack();
    playDanceButtonCanvasGroup->alpha = ready ? 1 : 0.4f;
    playDanceButtonCanvasGroup->takesTouches = ready;
}

void MusicPlayerDialog::PlayRandom() {
    MusicManager::ins->PlayRandomTrack();
}

void MusicPlayerDialog::SearchMusic() {
    // The request ends the call, and nothing here resumes the search after a grant: the player
    // presses the button again.
    if (!Device::HasPermission(permission)) return Device::RequestPermission(permission);
    MusicManager::ins->SearchMusic();
}

void MusicPlayerDialog::PlayDance() {
    // Brings the button up to date first, since its takesTouches is then used as the answer to
    // whether the dance may start.
    EnableDanceButton();
    if (!playDanceButtonCanvasGroup->takesTouches) return;
    GameEventsManager::ins->PlayDance();
    Close();
}

} // namespace rz
