/*
 * Runs the rounds of a duel from the waiting panel to the final second. RoundSetup respawns the
 * cars, CountDown releases the controls and StartRound starts the timer beside the rival, which is
 * either a replayed recording or a bot. All of them share timeToEndRound, which counts down and
 * also stamps the player's own moves. The stage decides when a round may start and when moves are
 * recorded.
 */
#include "modes/hopping/GameplayHoppingDialog.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "backend/account/PlayerModel.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/bots/BotsManager.h"
#include "modes/events/GameEventsManager.h"
#include "modes/hopping/RoundResultsPanel.h"
#include "modes/pause/GameplayPauseDialog.h"
#include "modes/scene/GameSceneController.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace rz {
namespace {

constexpr float roundSeconds = 20;
constexpr float fullBar = 200;

void ShowHeight(Ref<BaseCarController> car, Label& text, ProgressBar& bar) {
    // A missing car shows as zero. A height of 150 fills three quarters of the bar.
    const float height = car ? car->fixedMaxDistance : 0;
    text.SetText(std::to_string(static_cast<int>(height)));
    bar.SetValue(height / fullBar);
}

} // namespace

RZ_COMPONENT(GameplayHoppingDialog);

void GameplayHoppingDialog::OnOpen(const Params& param) {
    isOnline = param.Get<bool>(0).value_or(false);
    // An online duel needs the opponent stored beforehand; value() throws without one. It is
    // copied before UpdateView, which shows the name.
    if (isOnline) opponentHoppingData = GameEventsManager::ins->onlineOpponentData.value();
    timeToEndRound = roundSeconds;
    UpdateView();
    _automaticStart = StartRoutine(this, StartByItself());
}

void GameplayHoppingDialog::UpdateView() {
    nextRoundText->SetTranslated("ROUND {0}", round);
    userNameText->SetText(SocialManager::IsLoggedIn() ? Settings().FBPlayerData.Get().name : Translate("Player"));
    opponentNameText->SetText(isOnline ? opponentHoppingData.Username
                                       : BotsManager::ins->GetBotInfo(GameEventsManager::ins->hoppingOponentID).Name);
    ShowStanding();
}

void GameplayHoppingDialog::OnDialogClose() {
    // Ends the countdown, the timer and the replay, which would otherwise go on working for a
    // closed dialog.
    StopRoutines(this);
    StopOpponent();
}

void GameplayHoppingDialog::ShowStanding() {
    timeToEndGameText->SetText(TimeToEndRound());
    ShowHeight(CarManager::ins->PlayerCarController, *playerHeightText, *playerHeightSlider);
    ShowHeight(CarManager::ins->OpponentCarController, *opponentHeightText, *opponentHeightSlider);
}

std::string GameplayHoppingDialog::TimeToEndRound() const {
    // Whole seconds, rounded down and never below zero: 19.98 gives "0:19".
    const int seconds = std::max(static_cast<int>(timeToEndRound), 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

Routine GameplayHoppingDialog::StartByItself() {
    for (float currentTimeoutTime = timeoutdelay; currentTimeoutTime > 0;) {
        // Lowered before it is shown, so a delay of 5 shows 4 down to 0, one second each, and the
        // round is set up after five seconds.
        timeoutTimerText->SetText(fmt::format("{} {}", Translate("Auto-Start :"), --currentTimeoutTime));
        co_await Seconds(1);
    }
    RoundSetup();
}

void GameplayHoppingDialog::RoundSetup() {
    // A press and the automatic start may both arrive, and only the first finds the stage at
    // Waiting.
    if (stage != Stage::Waiting) return;
    stage = Stage::Starting;
    Log::Info("RoundSetup");
    // When the player starts the round by hand, the waiting countdown must not write to its label
    // again or call back here.
    _automaticStart.Stop();
    timeoutTimerText->SetText({});
    roundPanel->SetActive(false);
    GameSceneController::ins->HoppingRoundRespawn(Owned(this, [this] {
        // The dialog can close while the cars respawn. Its routines are already stopped by then,
        // and a new countdown must not begin.
        if (IsClosed()) return;
        for (const auto& car : {CarManager::ins->PlayerCarController, CarManager::ins->OpponentCarController}) {
            car->CheckHeight = true;
            car->PlayAnimationHoppingpose();
        }
        timeToEndRound = roundSeconds;
        UpdateView();
        StartRoutine(this, CountDown());
    }));
}

Routine GameplayHoppingDialog::CountDown() {
    // Shows the text with a short growing effect and returns the second that the caller awaits.
    const auto announce = [this](std::string text) {
        StartCountDownText->SetText(std::move(text));
        StartCountDownText->Object().SetLocalScale(Vector3(0.4f));
        TweenScale(this, StartCountDownText->Object(), Vector3(1), 0.3f).Easing(Ease::OutBack);
        return Seconds(1);
    };
    StartCountDownText->Object().SetActive(true);
    // An empty second, the round's number and 3, 2, 1 make five seconds before the controls are
    // released.
    co_await announce({});
    co_await announce(Translate("ROUND {0}", round));
    for (int count = 3; count > 0; --count) co_await announce(std::to_string(count));
    // Nothing is awaited between this and StartRound, so the controls open together with the
    // recording of moves.
    blockPushPanel->SetActive(false);
    StartRound();
    co_await announce(Translate("GO!"));
    StartCountDownText->Object().SetActive(false);
}

void GameplayHoppingDialog::StartRound() {
    Log::Info("StartRound");
    stage = Stage::Running;
    // The pose that the countdown takes is no hop.
    for (const auto& car : {CarManager::ins->PlayerCarController, CarManager::ins->OpponentCarController}) {
        car->fixedMaxDistance = 0;
    }
    StartRoutine(this, RunTimer());
    if (isOnline) {
        _replay = StartRoutine(this, Replay());
    } else {
        CarManager::ins->OpponentCarController->BotHoppingStartCoroutine();
    }
}

// In physics steps, so that a recording is made and played on the clock that the hops themselves follow.
Routine GameplayHoppingDialog::RunTimer() {
    // Rounded, so that a division falling just short of a whole number loses no step. Steps of
    // 0.02 s would make 1000, the first leaving 19.98 and the last exactly 0.
    const auto steps = static_cast<int>(std::lround(roundSeconds / Time::PhysicsDelta));
    for (int left = steps - 1; left >= 0; --left) {
        co_await PhysicsStep();
        timeToEndRound = static_cast<float>(left) * Time::PhysicsDelta;
        ShowStanding();
    }
    Log::Info("round end");
    EndRound();
    Log::Info("TimerRoundEnd");
}

Routine GameplayHoppingDialog::Replay() {
    Log::Info("StartOpponentOnlineHopping");
    // A reference into a member, as are the lists below, so they stay valid while the routine is
    // suspended.
    LastHoppingData& recording = opponentHoppingData.lastHoppingData;
    const int played = recording.ReplayedRound(round);
    const std::vector<float>& hops = recording.Hops(played);
    const std::vector<float>& pushes = recording.Pushes(played);
    const auto takeDue = [this](const std::vector<float>& moments, size_t& counter) {
        // Moments are seconds left, so they fall along the list. With 18.4 and 18.0, the first is
        // due on the first step where the clock is at 18.4 or less, then the counter moves to
        // 18.0. Each call takes at most one, so equal moments play on successive steps.
        if (counter < moments.size() && timeToEndRound <= moments[counter]) {
            ++counter;
            return true;
        }
        return false;
    };
    // The loop has no end of its own, even when both lists are used up; StopOpponent or the
    // closing dialog stops it.
    for (size_t opponentHopCounter = 0, opponentDropDownCounter = 0;; co_await PhysicsStep()) {
        if (takeDue(hops, opponentHopCounter)) CarManager::ins->OpponentCarController->FrontHop();
        if (takeDue(pushes, opponentDropDownCounter)) CarManager::ins->OpponentCarController->PushCarDown();
    }
}

void GameplayHoppingDialog::StopOpponent() {
    _replay.Stop();
    // The car may be gone by the time the dialog closes.
    if (CarManager::ins->OpponentCarController) CarManager::ins->OpponentCarController->StopHopping();
}

void GameplayHoppingDialog::RecordHoppData() {
    // Stores the seconds left, as Replay expects: a move 1.6 s into the round is kept as 18.4.
    // Moves outside a running round are not recorded.
    if (stage == Stage::Running) playerCurrentHoppingData.Hops(round).push_back(timeToEndRound);
}

void GameplayHoppingDialog::RecordDownData() {
    if (stage == Stage::Running) playerCurrentHoppingData.Pushes(round).push_back(timeToEndRound);
}

void GameplayHoppingDialog::Pause() {
    Dialogs().Open<GameplayPauseDialog>();
}

void GameplayHoppingDialog::GoToGarage() {
    UIManager::ins->GoToGarage();
}

} // namespace rz
