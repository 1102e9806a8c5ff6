/*
 * Ties the music controls to MusicManager: presses go straight to its methods, and the labels, the
 * slider and the two button faces are filled from it again every frame. Nothing is cached here, so
 * a pause or a track change made elsewhere shows by itself. MusicManager::ins has to be set before
 * the first frame or press.
 */
#include "audio/music/MusicPlayerControls.h"

#include "audio/music/MusicManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(MusicPlayerView);
RZ_COMPONENT(PlayPauseButton);
RZ_COMPONENT(PlayerNextPreviousButton);

void MusicPlayerView::OnFrame() {
    const MusicManager& music = *MusicManager::ins;
    // A length of 0 becomes 1, so the range is never empty.
    sliderMusic->SetRange(0, std::max(music.PlayedTrackFloatLenght(), 1.0f));
    // Without notify, so that following the track does not pass for the player moving the slider.
    sliderMusic->SetValueWithoutNotify(music.PlayedTime());
    currentTrackTime->SetText(music.TrackCurrentTime());
    trackLenght->SetText(music.PlayedTrackLenght());
    trackName->SetText(music.CurrentTrackTitle());
}

void PlayPauseButton::Click() {
    if (MusicManager::ins->IsPlaying()) {
        MusicManager::ins->Pause();
    } else {
        MusicManager::ins->PlayUnpause();
    }
}

void PlayPauseButton::OnFrame() {
    const bool playing = MusicManager::ins->IsPlaying();
    playButton->SetActive(!playing);
    pauseButton->SetActive(playing);
}

void PlayerNextPreviousButton::Click() {
    if (next) {
        MusicManager::ins->PlayNext();
    } else {
        MusicManager::ins->PlayPrevious();
    }
}

} // namespace rz
