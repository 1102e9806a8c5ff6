/*
 * Lets the player pick one file and dance to it. The pick itself happens in MusicFileDialog; this
 * window learns of it through AnyChanged, which UpdateView is subscribed to while both are open.
 */
#include "audio/music/SelectMusicManuallyDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "audio/music/MusicFileDialog.h"
#include "audio/music/MusicManager.h"
#include "modes/events/GameEventsManager.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(SelectMusicManuallyDialog);

void SelectMusicManuallyDialog::OnOpen(const Params&) {
    MusicManager::ins->AnyChanged.Subscribe(this, &SelectMusicManuallyDialog::UpdateView);
    UpdateView();
}

void SelectMusicManuallyDialog::UpdateView() {
    const MusicManager& music = *MusicManager::ins;
    // A loaded track counts only under USER_MUSIC, so one that is loaded while the category is
    // GAME_MUSIC leaves the button dim.
    const bool picked = music.currentCategory == MusicPlayerCategory::USER_MUSIC && music.HasTrack();
    labelSong->SetText(picked ? music.CurrentTrackTitle() : Translate("No track picked yet"));
    labelArtist->SetText(picked ? music.CurrentTrackArtist() : std::string());
    labelArtist->Object().SetActive(picked && !music.CurrentTrackArtist().empty());
    playButtonCanvasGroup->alpha = picked ? 1 : 0.4f;
    playButtonCanvasGroup->takesTouches = picked;
}

void SelectMusicManuallyDialog::PickFile() {
    constexpr auto permission = "android.permission.READ_MEDIA_AUDIO";
    // After a grant the player has to press again; the request opens no picker.
    if (!Device::HasPermission(permission)) return Device::RequestPermission(permission);
    Dialogs().Open<MusicFileDialog>();
}

void SelectMusicManuallyDialog::PlayGame() {
    MusicManager& music = *MusicManager::ins;
    if (!music.HasTrack()) return;
    // The track may have been playing since it was picked, and the dance is to begin with its
    // start.
    music.RestartSong();
    // The picked track sets the play time, as the slider would have.
    GameEventsManager& events = *GameEventsManager::ins;
    // Set before PlayDance, so that the dance begins with the track's length as both its limit and
    // its chosen time.
    events.maxPlayTime = events.curPlayTime = music.PlayedTrackFloatLenght();
    events.PlayDance();
    Close();
}

} // namespace rz
