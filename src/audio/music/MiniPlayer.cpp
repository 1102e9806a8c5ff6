/*
 * Drives a small music panel from the manager's state: its playback buttons call the manager, and
 * UpdateView redraws the title and the buttons when AnyChanged is raised. Beside that run two
 * loops, one that looks for an ended track and one that blends the background from colour to
 * colour. Both slides measure from the place noted in OnStart.
 */
#include "audio/music/MiniPlayer.h"

#include "audio/music/MusicManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/translation/Translation.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr float slideSeconds = 1;
constexpr float checkSeconds = 2;

} // namespace

RZ_COMPONENT(MiniPlayer);

void MiniPlayer::OnStart() {
    startLocalPosition = Object().LocalPosition();
    trackNameText->SetText({});
    canvasGroupTrackName->alpha = 0;
    hideButton->SetActive(false);
    MusicManager::ins->AnyChanged.Subscribe(this, &MiniPlayer::UpdateView);
    // The end of a track is found by asking, so the next one may be requested up to 2 seconds
    // late.
    CallEvery(this, checkSeconds, checkSeconds, [this] { CheckTrack(); });
    ColorLoop();
    UpdateView();
}

// Only a track that has ended by itself: a pause, a load and a player who never pressed play start nothing.
void MiniPlayer::CheckTrack() {
    const MusicManager& music = *MusicManager::ins;
    if (music.HasTrack() && !music.isPaused && !music.IsPlaying()) MusicManager::ins->PlayNext();
}

void MiniPlayer::UpdateView() {
    const MusicManager& music = *MusicManager::ins;
    const std::string name = music.CurrentTrackTitle();
    canvasGroupTrackName->alpha = name.empty() ? 0 : 1;
    if (!name.empty()) trackNameText->SetText(name);
    // Between two tracks nothing sounds, yet nothing is paused either, so the pause button stays.
    const bool playing = music.IsPlaying() || (!music.isPaused && music.HasTrack());
    playButton->SetActive(!playing);
    pauseButton->SetActive(playing);
}

void MiniPlayer::ColorLoop() {
    // Without colours the loop ends here and the background keeps its own.
    if (colors.empty()) return;
    const Color to = colors[_shades.Range(0, static_cast<int>(colors.size()))];
    TweenValue(this, background->GetColor(), to, durationColorChange, [this](Color color) {
        background->SetColor(color);
    }).OnComplete([this] { ColorLoop(); });
}

void MiniPlayer::ShowPlayer() {
    showButton->SetActive(false);
    hideButton->SetActive(true);
    // Ends the opposite slide, or both would move the same object at once.
    KillTweens("HidePlayerAnim");
    // Measured from the start and not from the current place, so showing it twice does not carry
    // it further.
    TweenLocalPosition(this, Object(), startLocalPosition + targetShowPos, slideSeconds).Id("ShowPlayerAnim");
}

void MiniPlayer::HidePlayer() {
    showButton->SetActive(true);
    hideButton->SetActive(false);
    KillTweens("ShowPlayerAnim");
    TweenLocalPosition(this, Object(), startLocalPosition, slideSeconds).Id("HidePlayerAnim");
}

void MiniPlayer::Play() {
    MusicManager::ins->PlayUnpause();
}

void MiniPlayer::Pause() {
    MusicManager::ins->Pause();
}

void MiniPlayer::Next() {
    trackNameText->SetText(Translate("Loading..."));
    MusicManager::ins->PlayNext();
}

void MiniPlayer::Previous() {
    trackNameText->SetText(Translate("Loading..."));
    MusicManager::ins->PlayPrevious();
}

} // namespace rz
