/*
 * Runs a dance from the opening tap to the win window. Opening shows the panel for the chosen
 * control and subscribes to the spawner; the tap starts a routine that counts the time down.
 * Meanwhile spawns raise the count of targets, and presses are judged into Hit or Miss, which
 * share the score, chain and multiplier. At the end the open chain is banked, the rewards go into
 * the selected event and the result goes to the win window.
 */
#include "modes/dance/GameplayDanceDialog.h"

#include <numeric>

#include "app/dialogs/IDialogManager.h"
#include "audio/music/MusicManager.h"
#include "audio/visualisers/MusicalItemsSpawnManager.h"
#include "car/CarManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "modes/dance/DanceItems.h"
#include "modes/dance/WinDialog.h"
#include "modes/events/GameEventsManager.h"
#include "modes/pause/GameplayPauseDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"

namespace rz {

RZ_COMPONENT(GameplayDanceDialog);

DanceControl GameplayDanceDialog::Control() const {
    return GameEventsManager::ins->selectedEvent.danceControll;
}

void GameplayDanceDialog::OnOpen(const Params&) {
    tapToStartPanel->SetActive(true);
    classicModePanel->SetActive(Control() == DanceControl::CLASSIC);
    showModePanel->SetActive(Control() == DanceControl::SHOW);
    simpleModePanel->SetActive(Control() == DanceControl::SIMPLE);
    if (Control() == DanceControl::SIMPLE) {
        startHint->SetTranslated(
            "Hop any way you like on the beat: every move on a beat adds to your chain, and ten in "
            "a row raise its multiplier. A beat without a move, or a move between beats, banks it.");
        beatIndicator->Object().SetLocalScale(Vector3(0));
        beatApproach->SetBorder(5, indicatorColorBlue.WithAlpha(0));
    }
    for (const auto& item : danceClassicItems) item->danceDialog = this;
    for (const auto& item : danceShowItems) item->danceDialog = this;
    spawner = GetComponent<MusicalItemsSpawnManager>();
    if (spawner) spawner->SpawnElement.Subscribe(this, &GameplayDanceDialog::SpawnItem);
    playerCar = CarManager::ins->PlayerCarController;
    classicDanceIndicator->Object().SetLocalScale(Vector3(0));
    percentsTextAnimation->SetColor(Color(1, 1, 1, 0));
    // Shows how long it will last.
    ClaculateTimeToEndGame();
    ShowProgress();
}

// The pause all but stops game time, and so the dance's clock: the music waits with it.
void GameplayDanceDialog::OnFrame() {
    if (gameStarted && Control() == DanceControl::SIMPLE) {
        CloseLateBeats();
        ShowNextBeat();
    }
    MusicManager& music = *MusicManager::ins;
    const bool paused = Time::Scale() < 0.01f;
    if (paused && gameStarted && music.IsPlaying()) {
        music.Pause();
        // Remembers that the dialog itself stopped the music, so the end of a pause does not start
        // music that was already silent.
        _heldMusic = true;
    } else if (!paused && _heldMusic) {
        _heldMusic = false;
        music.PlayUnpause();
    }
}

void GameplayDanceDialog::OnDialogClose() {
    if (spawner) spawner->SpawnElement.Unsubscribe(this);
    // Left running, the countdown would go on to open the win window for a dance that was
    // abandoned.
    StopRoutines(this);
}

void GameplayDanceDialog::StartDance() {
    if (gameStarted) return;
    tapToStartPanel->SetActive(false);
    StartRoutine(this, DanceUpdate());
}

// The start plays the track from its beginning, so the chosen time is danced whatever was heard before.
void GameplayDanceDialog::ClaculateTimeToEndGame() {
    GameEventsManager& events = *GameEventsManager::ins;
    events.timeToEndGame = std::max(events.curPlayTime, 0.0f);
}

Routine GameplayDanceDialog::DanceUpdate() {
    GameEventsManager& events = *GameEventsManager::ins;
    gameStarted = true;
    // Fixed before the music changes, as a music window that is still closing would set the choice back.
    ClaculateTimeToEndGame();
    // The chosen time is at most the track's length, so the music lasts the dance.
    if (MusicManager::ins->HasTrack()) MusicManager::ins->RestartSong();
    if (playerCar) playerCar->Handbrake(true);
    events.eventPlayTime = events.timeToEndGame;
    // A part of a second takes a whole step: 90.5 needs 91 steps and ends at -0.5.
    while (events.timeToEndGame > 0) {
        percentsOfHits = CalculateHitPercent();
        ShowProgress();
        events.timeToEndGame -= 1;
        co_await Seconds(1);
    }
    gameStarted = false;
    // Banks the chain that no miss has closed, before the result copies the score: 60 points at a
    // multiplier of 2 add 120.
    score += temporaryScore * multiplerLevel;
    const DanceResult result{score, static_cast<int>(percentsOfHits * 100), static_cast<int>(accuracy),
                             events.eventPlayTime};
    Log::Info("Dance over: score {}, hits {}%, accuracy {}%", result.score, result.percentOfHits,
              result.percentOfAccuracy);
    // The win window reads the rewards from the event as it opens, so they are filled first. The
    // other dialogs close before it opens, or it would go with them.
    CalculationRewards(result);
    Dialogs().CloseAllDialogs();
    Dialogs().OpenWith<WinDialog>(result);
}

// percentsOfHits is a fraction and accuracy a percentage, hence the division for its bar. The hit
// text drops the remainder, 0.876 giving 87%, while the accuracy text rounds, 87.6 giving 88%.
void GameplayDanceDialog::ShowProgress() {
    timeToEndGameText->SetText(GameEventsManager::ins->TimeToEndGame());
    percentOfHitsSlider->SetValue(percentsOfHits);
    percentOfHitsText->SetText(fmt::format("{}%", static_cast<int>(percentsOfHits * 100)));
    scoreText->SetText(std::to_string(score));
    tempScoreText->SetText(std::to_string(temporaryScore));
    tempScoreMultiplerText->SetText(fmt::format("{}X", multiplerLevel));
    percentOfAccuracySlider->SetValue(accuracy / 100);
    percentOfAccuracyText->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(accuracy))));
}

// Picks at random among the items not in use. An empty Ref tells the caller that none is free.
template <class Item>
Ref<Item> GameplayDanceDialog::FreeItem(const std::vector<Ref<Item>>& pool) const {
    std::vector<Ref<Item>> free;
    for (const auto& item : pool) {
        if (!item->isBusy) free.push_back(item);
    }
    if (free.empty()) return {};
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

// Signals outside a running dance are dropped. In the classic and show dances a busy pool returns
// before the count, so a target that never appeared cannot lower the share of hits.
void GameplayDanceDialog::SpawnItem() {
    if (!gameStarted) return;
    if (Control() == DanceControl::CLASSIC) {
        if (spawner) spawner->delay = classicDanceSpawnInterval;
        const auto item = FreeItem(danceClassicItems);
        if (!item) return;
        item->Spwan();
    } else if (Control() == DanceControl::SHOW) {
        const auto item = FreeItem(danceShowItems);
        if (!item) return;
        item->Spwan();
    } else if (Control() == DanceControl::SIMPLE) {
        if (spawner) spawner->delay = simpleBeatInterval;
        // Counted before Beat, which may score a hit at once: with the count still 0, a first beat
        // met by an early move would show 0% instead of 100%.
        ++spawnedItemsCount;
        return Beat();
    } else {
        return;
    }
    ++spawnedItemsCount;
    percentsOfHits = CalculateHitPercent();
    ShowProgress();
}

// The car hops whatever the outcome. Outside the simple dance a press is judged against the oldest
// marker alone, even if a later one fits the move. With no marker waiting, the ring flashes red
// and the chain is kept.
void GameplayDanceDialog::PlayerPushButton(DanceMoves move) {
    if (playerCar) playerCar->Hop(move);
    if (Control() == DanceControl::SIMPLE) return MoveOnBeat();
    if (SpawnedButtonsArray.empty()) return IndicatorPulse(indicatorColorRed);
    const Ref<ClassicDanceItem> marker = SpawnedButtonsArray.front();
    // Judged, whatever the outcome: it leaves the queue.
    SpawnedButtonsArray.erase(SpawnedButtonsArray.begin());
    const int percent = marker->GetPersentage();
    // Tested before the move, so even the right move is a miss at 0 or less.
    if (percent <= 0) {
        Miss();
        marker->isBusy = false;
        IndicatorPulse(indicatorColorRed);
        marker->MissSkipAnimation();
    } else if (marker->move == move) {
        IndicatorPulse(indicatorColorBlue);
        if (particlesIndicator) Burst(particlesIndicator);
        PercentText(percent);
        Hit(percent, {});
        marker->PushAnimation();
    } else {
        marker->MissSkipAnimation();
    }
}

void GameplayDanceDialog::Hit(int percent, Ref<SceneObject> button) {
    if (Control() == DanceControl::SHOW && button && PushParticels) {
        PushParticels->Object().SetPosition(button->Position());
        Burst(PushParticels);
    }
    temporaryScore += 5;
    hitsAccuracy.push_back(percent);
    // The mean over the hits so far, 100 and 50 giving 75. Misses add no entry, so they lower the
    // share of hits but not the accuracy.
    accuracy = static_cast<float>(std::accumulate(hitsAccuracy.begin(), hitsAccuracy.end(), 0LL)) /
               static_cast<float>(hitsAccuracy.size());
    // The counter rises before the tests, even at the top multiplier. With the defaults the tenth
    // hit in a row lifts 1 to 2 and restarts the count; the fiftieth reaches 6, where 6 <= 5 fails
    // and it stays.
    if (++chainHitsCount >= chainLenghtForMultipler && multiplerLevel <= maxMultiplerLevel) {
        ++multiplerLevel;
        chainHitsCount = 0;
        PulseButton(this, tempScoreMultiplerText->Object(), 1.4f, 0.2f);
    }
    ++hitsCount;
    percentsOfHits = CalculateHitPercent();
    ShowProgress();
}

// The multiplier reached last applies to the whole chain: twelve hits bank 60 * 2 = 120 with the
// defaults. The resets must follow the banking, or the chain would be lost.
void GameplayDanceDialog::Miss() {
    score += temporaryScore * multiplerLevel;
    multiplerLevel = 1;
    chainHitsCount = 0;
    temporaryScore = 0;
    ShowProgress();
}

// A fraction despite the name: 3 hits of 4 spawned give 0.75. Before the first spawn it is 0,
// which avoids dividing by zero.
float GameplayDanceDialog::CalculateHitPercent() const {
    return spawnedItemsCount == 0 ? 0 : static_cast<float>(hitsCount) / static_cast<float>(spawnedItemsCount);
}

void GameplayDanceDialog::CalculationRewards(const DanceResult& result) {
    GameEventsManager& events = *GameEventsManager::ins;
    events.selectedEvent.rewards = DanceRewards(result, events.Gamebalance, events.selectedLocation);
}

// Grows the ring from nothing to 1.3 and back, so it is hidden again at rest. An earlier pulse is
// killed first, or both would drive the same scale.
void GameplayDanceDialog::IndicatorPulse(Color color) {
    const Ref<Image> indicator = Control() == DanceControl::SIMPLE ? beatIndicator : classicDanceIndicator;
    KillTweens("Indicator");
    indicator->Object().SetLocalScale(Vector3(0));
    indicator->SetColor(color);
    TweenScale(this, indicator->Object(), Vector3(1.3f), indicatorDuration)
        .Loops(2, LoopType::BackAndForth)
        .Id("Indicator");
}

// The ID holds the ring's address, so a new burst replaces that ring's own and leaves other rings
// alone. Scale and fade share it and end together.
void GameplayDanceDialog::Burst(const Ref<Image>& ring) {
    const std::string id = fmt::format("Burst{}", static_cast<const void*>(ring.Get()));
    // Only the rim shows, so that the ring does not hide what it was hit on.
    const auto fade = [ring](float alpha) { ring->SetBorder(6, Color(1, 0.76f, 0.29f, alpha)); };
    KillTweens(id);
    ring->Object().SetLocalScale(Vector3(0.6f));
    fade(1);
    TweenScale(this, ring->Object(), Vector3(1.6f), 0.4f).Id(id);
    TweenValue(this, 1.0f, 0.0f, 0.4f, fade).Id(id);
}

// Fades the text in while it moves along y, then out in place, one second in all by default. The
// position is reset first, or a number would start where the last one stopped. The second fade
// reuses the ID so that the next number can stop it too.
void GameplayDanceDialog::PercentText(int percent) {
    const Ref<SceneObject> text = percentsTextAnimation->Object();
    KillTweens("PercentText");
    text->SetLocalPosition({});
    percentsTextAnimation->SetText(fmt::format("{}%", percent));
    const auto fade = [this](float alpha) { percentsTextAnimation->SetColor(Color(1, 1, 1, alpha)); };
    TweenValue(this, 0.0f, 1.0f, textShowDuration, fade).Id("PercentText").OnComplete([this, fade] {
        TweenValue(this, 1.0f, 0.0f, textShowDuration, fade).Id("PercentText");
    });
    TweenLocalAxis(this, text, 1, -50, textShowDuration).Id("PercentText");
}

void GameplayDanceDialog::Pause() {
    if (!Dialogs().DialogIsOpened<GameplayPauseDialog>()) Dialogs().Open<GameplayPauseDialog>();
}

float GameplayDanceDialog::LaneStart() const {
    return laneStart->LocalRect().Center().x;
}

float GameplayDanceDialog::LaneJudge() const {
    return laneJudge->LocalRect().Center().x;
}

float GameplayDanceDialog::LaneEnd() const {
    return laneEnd->LocalRect().Center().x;
}

} // namespace rz
