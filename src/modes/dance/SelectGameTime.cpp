/*
 * Keeps the chosen dance length, the slider and the three time texts in step with the current
 * track. Both a drag of the slider and a change of music end in OnChangePlayTime, which stores the
 * value in the events manager and lets UpdateSlider bring it into range and redraw.
 */
#include "modes/dance/SelectGameTime.h"

#include "audio/music/MusicManager.h"
#include "modes/events/GameEventsManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(SelectGameTime);

std::string SelectGameTime::MinutesAndSeconds(float seconds) {
    // Rounding first makes 59.9996 seconds "1:00", and negative times become 0. Minutes wrap at
    // the hour, so 3600 seconds read "0:00".
    const auto milliseconds = std::max<long long>(std::llround(static_cast<double>(seconds) * 1000), 0);
    const long long whole = milliseconds / 1000;
    return fmt::format("{}:{:02}", whole / 60 % 60, whole % 60);
}

void SelectGameTime::OnCreate() {
    gameTimeSlider->changed.Subscribe(this, &SelectGameTime::OnChangePlayTime);
}

void SelectGameTime::OnEnable() {
    MusicManager::ins->AnyChanged.Subscribe(this, &SelectGameTime::UpdateView);
    UpdateView();
}

void SelectGameTime::OnDisable() {
    if (MusicManager::ins) MusicManager::ins->AnyChanged.Unsubscribe(this);
}

void SelectGameTime::UpdateView() {
    OnChangePlayTime(MusicManager::ins->PlayedTrackFloatLenght());
}

void SelectGameTime::OnChangePlayTime(float value) {
    GameEventsManager& events = *GameEventsManager::ins;
    events.maxPlayTime = MusicManager::ins->PlayedTrackFloatLenght();
    events.curPlayTime = value;
    UpdateSlider();
}

void SelectGameTime::UpdateSlider() {
    GameEventsManager& events = *GameEventsManager::ins;
    events.maxPlayTime = MusicManager::ins->PlayedTrackFloatLenght();
    // The upper end is never below the lower one, even with a track shorter than the shortest
    // dance.
    gameTimeSlider->SetRange(events.minPlayTime, std::max(events.minPlayTime, events.maxPlayTime));
    // A time out of range on either side becomes the track's length, even when that is under the
    // minimum, so the dance does not outlast the music.
    if (events.curPlayTime < events.minPlayTime || events.curPlayTime > events.maxPlayTime) {
        events.curPlayTime = events.maxPlayTime;
    }
    // Without notice, since a notice would call OnChangePlayTime, which leads back here.
    gameTimeSlider->SetValueWithoutNotify(events.curPlayTime);
    minPlayTimeText->SetText(MinGameTime());
    maxPlayTimeText->SetText(MaxGameTime());
    curPlayTimeText->SetText(CurPlayTime());
}

std::string SelectGameTime::MinGameTime() const {
    return MinutesAndSeconds(GameEventsManager::ins->minPlayTime);
}

std::string SelectGameTime::MaxGameTime() const {
    return MinutesAndSeconds(GameEventsManager::ins->maxPlayTime);
}

std::string SelectGameTime::CurPlayTime() const {
    return fmt::format("{} {}", Translate("PLAY TIME:"), MinutesAndSeconds(GameEventsManager::ins->curPlayTime));
}

} // namespace rz
