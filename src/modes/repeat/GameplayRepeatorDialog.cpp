/*
 * Runs the repeat game as a loop of waves. StartNewWave draws the moves, Showing lets the bot
 * perform them and then hands the buttons and the move timer to the player, and PlayerPushButton
 * checks each press against botsMoves. The last correct press starts the next wave; a wrong one or
 * a timeout leads to GameOver. The showing and the timer are separate tasks, and each is stopped
 * before a new one takes its place.
 */
#include "modes/repeat/GameplayRepeatorDialog.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "economy/rewards/RewardsDialog.h"
#include "modes/dance/DanceItems.h"
#include "modes/events/GameEventsManager.h"
#include "modes/input/PadButton.h"
#include "modes/pause/GameplayPauseDialog.h"
#include "modes/repeat/GameOverRepeatorDialog.h"
#include "modes/repeat/RepeatorResults.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr float secondsForMove = 10;

// A null car gives a null controller, so playerCar and botCar are tested before each use.
Ref<BaseCarController> ControllerOf(const Ref<CarSettings>& car) {
    return car ? car->GetComponent<BaseCarController>() : Ref<BaseCarController>();
}

} // namespace

RZ_COMPONENT(GameplayRepeatorDialog);
RZ_COMPONENT(RepeatorModeMoveButton);

// Both cars have to be spawned before the dialog opens, as it takes the last spawned ones here and
// does not look again.
void GameplayRepeatorDialog::OnOpen(const Params&) {
    playerCar = ControllerOf(CarManager::ins->lastSpawnedCar);
    botCar = ControllerOf(CarManager::ins->lastSpawnedBot);
    for (const auto& car : {playerCar, botCar}) {
        if (!car) continue;
        car->Handbrake(true);
        car->ActiveCarEngine(false);
    }
    timerPanel->alpha = 0;
    ScreenMessageText->Object().SetLocalScale(Vector3(0));
    waveNumber = 0;
    StartNewWave();
}

void GameplayRepeatorDialog::OnFrame() {
    // Counts the countdown and the bot's showing as well as the player's own turns.
    if (!gameOver) totalPlayTime += Time::Delta();
}

void GameplayRepeatorDialog::UpdateView() {
    waveText->SetText(std::to_string(waveNumber));
    movesText->SetText(fmt::format("{}/{}", currentMove, botsMoves.size()));
}

// Wave 3 has three moves, all drawn anew rather than added to those of wave 2.
void GameplayRepeatorDialog::StartNewWave() {
    waveMovesCount = ++waveNumber;
    currentMove = 0;
    botsMoves.clear();
    // The upper bound is excluded, so the values run from 1 to 5, and a move may come up twice in
    // a row.
    for (int i = 0; i < waveMovesCount; ++i) botsMoves.push_back(static_cast<DanceMoves>(Random::Range(1, 6)));
    std::string shown;
    for (const DanceMoves move : botsMoves) shown += fmt::format(" {}", boost::describe::enum_to_string(move, "NONE"));
    Log::Info("Wave {}:{}", waveNumber, shown);
    HidePlayerButtonsPanel();
    _showing.Stop();
    _showing = StartRoutine(this, Showing());
    UpdateView();
}

// The waits before the first hop add up to 2.9 seconds, and each move takes one more: in wave 3
// the player's turn comes after about 5.9 seconds.
Routine GameplayRepeatorDialog::Showing() {
    // The last correct press of a wave leaves its timer running, and without this stop it could
    // time out during a long showing.
    StopMoveTimer();
    StartCountDownText->SetText({});
    StartCountDownText->Object().SetActive(true);
    co_await Seconds(0.5);
    StartCountDownText->SetText(fmt::format("{} {}", Translate("WAVE"), waveNumber));
    co_await Seconds(0.6);
    for (int count = 3; count > 0; --count) {
        StartCountDownText->SetText(std::to_string(count));
        co_await Seconds(0.6);
    }
    StartCountDownText->SetText(Translate("GO!"));
    StartCountDownText->Object().SetActive(false);
    for (const DanceMoves move : botsMoves) {
        BotButtonsShowAndPushAnimation(move);
        if (botCar) botCar->Hop(move);
        co_await Seconds(1);
    }
    ShowPlayerButtonsPanel();
    StartMoveTimer();
}

// Each move gets the full ten seconds; time left over from the move before is lost.
void GameplayRepeatorDialog::StartMoveTimer() {
    StopMoveTimer();
    _moveTimer = StartRoutine(this, MoveTimer());
}

void GameplayRepeatorDialog::StopMoveTimer() {
    if (_moveTimer.IsRunning()) timerPanel->alpha = 0;
    _moveTimer.Stop();
}

// Counts in game time. The label is written once more after the loop, so that it ends on 0:00.
Routine GameplayRepeatorDialog::MoveTimer() {
    timerPanel->alpha = 1;
    timeToEndMove = secondsForMove;
    while (true) {
        timerText->SetText(TimeToEndMove());
        co_await NextFrame();
        timeToEndMove -= Time::Delta();
        if (timeToEndMove <= 0) break;
    }
    timerText->SetText(TimeToEndMove());
    AnimatedScreenMessage(Translate("TIME OUT!"), wrongColor);
    HidePlayerButtonsPanel();
    // This stays last, since GameOver stops _moveTimer, the task that is running this very
    // routine.
    GameOver();
}

// Whole seconds are cut, not rounded: 9.98 shows as 0:09, 75 would show as 1:15, and a negative
// rest as 0:00.
std::string GameplayRepeatorDialog::TimeToEndMove() const {
    const int seconds = static_cast<int>(std::max(timeToEndMove, 0.0f));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void GameplayRepeatorDialog::PlayerPushButton(DanceMoves danceMove) {
    if (gameOver || currentMove >= std::ssize(botsMoves)) return;
    if (playerCar) playerCar->Hop(danceMove);
    const DanceMoves expected = botsMoves[currentMove];
    // The bot makes the expected move whatever the player pressed, so a wrong press also shows the
    // right answer.
    if (botCar) botCar->Hop(expected);
    if (danceMove != expected) {
        StopMoveTimer();
        AnimatedScreenMessage(Translate("WRONG_MOVE"), wrongColor);
        HidePlayerButtonsPanel();
        // The second's delay gives the message time to grow to full size before the results open.
        CallAfter(this, 1, [this] { GameOver(); });
        return;
    }
    AnimatedScreenMessage(Translate(phrasesCorrect[Random::Range(0, std::ssize(phrasesCorrect))]), correctColor);
    const char* name = boost::describe::enum_to_string(danceMove, "NONE");
    Log::Info("<color=green> GOOD MOVE :  </color>{}", name);
    ++currentMove;
    ++totalCountCorrectMoves;
    UpdateView();
    // Returns before StartMoveTimer, as the next wave's timer has to wait for the end of its
    // showing.
    if (currentMove >= std::ssize(botsMoves)) {
        Log::Info("Start new wave");
        return StartNewWave();
    }
    StartMoveTimer();
}

// The flag lets the results and rewards open once, whichever way the game ended. The current wave
// was not finished, hence the minus one: a game lost in wave 4 has three completed waves.
void GameplayRepeatorDialog::GameOver() {
    if (gameOver) return;
    gameOver = true;
    StopMoveTimer();
    _showing.Stop();
    Dialogs().OpenWith<GameOverRepeatorDialog>(RepeatorResults{totalCountCorrectMoves, waveNumber - 1, totalPlayTime});
    CalculateRewards();
}

void GameplayRepeatorDialog::CalculateRewards() {
    GameEventsManager& events = *GameEventsManager::ins;
    // The rewards replace those of the shared selected event and are not passed to the dialog, so
    // they are written before it opens.
    events.selectedEvent.rewards =
        RepeatorRewards({totalCountCorrectMoves, waveNumber - 1, totalPlayTime}, events.Gamebalance);
    Dialogs().Open<RewardsDialog>();
}

void GameplayRepeatorDialog::AnimatedScreenMessage(const std::string& value, Color color) {
    // The tween of an earlier message would go on scaling the same label. The new one grows for a
    // second and shrinks back for another, which leaves the label at scale zero, out of sight.
    KillTweens("ScreenMessage");
    ScreenMessageText->SetColor(color);
    ScreenMessageText->SetText(value);
    ScreenMessageText->Object().SetLocalScale(Vector3(0));
    TweenScale(this, ScreenMessageText->Object(), Vector3(1), 1).Loops(2, LoopType::BackAndForth).Id("ScreenMessage");
}

void GameplayRepeatorDialog::BotButtonsShowAndPushAnimation(DanceMoves move) {
    const auto button = std::ranges::find(hopButtons, move, &HopButton::Move);
    // A move without a button or canvas group gets no pulse; the bot's hop does not depend on it.
    if (button == hopButtons.end() || !button->buttonCanvasGroup) return;
    PulseButton(this, button->buttonCanvasGroup->Object(), 1.25f, 0.5f);
}

void GameplayRepeatorDialog::ShowPlayerButtonsPanel() {
    playerButtons->alpha = 1;
    playerButtons->takesTouches = true;
}

// Both values change together: with alpha alone, the unseen buttons would still take touches.
void GameplayRepeatorDialog::HidePlayerButtonsPanel() {
    playerButtons->alpha = 0;
    playerButtons->takesTouches = false;
}

void GameplayRepeatorDialog::Pause() {
    if (!Dialogs().DialogIsOpened<GameplayPauseDialog>()) Dialogs().Open<GameplayPauseDialog>();
}

void RepeatorModeMoveButton::OnCreate() {
    Object().GetOrAddComponent<PadButton>().SetActions(PadButton::ActionsOf(move));
}

void RepeatorModeMoveButton::Tap() {
    PulseButton(this, Object(), 1.1f, 0.5f);
    // The button has to sit below the dialog in the scene, as the dialog is found through the
    // parents.
    Object().GetComponentInParent<GameplayRepeatorDialog>()->PlayerPushButton(move);
}

} // namespace rz
