/*
 * Holds the state of one duel across its rounds: the stage, the round's number, the clock and the
 * recordings of both sides. The routines advance this state and the labels and bars only show it.
 * Of the public methods, five are bound by name through the description at the end, among them the
 * two that record the player's moves.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"
#include "modes/hopping/HoppingRoundResult.h"
#include "modes/hopping/OpponentHoppingData.h"
#include "platform/scene/Routine.h"

namespace rz {

class Label;
class ProgressBar;
class RoundResultsPanel;

// Runs a duel: the best of three rounds, each won by the higher hop. Its parameter says whether the rival is another
// player's recording. The judging is in GameplayHoppingDialogResults.cpp.
class GameplayHoppingDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;
    void BackButtonActions() override { Pause(); }
    void OnDialogClose() override;

    void RoundSetup();
    void RecordHoppData();
    void RecordDownData();
    void Pause();
    void GoToGarage();

private:
    // RoundSetup moves Waiting to Starting, and StartRound moves it to Running. Another round can
    // be set up only from Waiting.
    enum class Stage { Waiting, Starting, Running, Finished };
    BOOST_DESCRIBE_NESTED_ENUM(Stage, Waiting, Starting, Running, Finished)

    Routine StartByItself();
    Routine CountDown();
    void StartRound();
    Routine RunTimer();
    Routine Replay();
    // Ends both kinds of rival, the replay and the hopping of the car itself.
    void StopOpponent();
    void ShowStanding();
    std::string TimeToEndRound() const;

    void EndRound();
    void PlayerWinCheck();
    void PayWinnings();
    void SaveLastHoppingResults();

    Ref<Label> userNameText;
    Ref<Label> opponentNameText;
    Ref<Label> timeToEndGameText;
    Ref<Label> playerHeightText;
    Ref<Label> opponentHeightText;
    Ref<Label> timeoutTimerText;
    Ref<Label> StartCountDownText;
    Ref<Label> rewardMoneyText;
    Ref<Label> rewardExpText;
    Ref<Label> nextRoundText;
    Ref<ProgressBar> playerHeightSlider;
    Ref<ProgressBar> opponentHeightSlider;
    Ref<SceneObject> roundPanel;
    // Covers the controls.
    Ref<SceneObject> blockPushPanel;
    Ref<SceneObject> winPanel;
    Ref<SceneObject> losePanel;
    Ref<SceneObject> tapToStartPanel;
    Ref<RoundResultsPanel> resultsPanel1;
    Ref<RoundResultsPanel> resultsPanel2;
    Ref<RoundResultsPanel> resultsPanel3;
    // Seconds on the waiting panel before the round starts by itself.
    float timeoutdelay = 5;

    Stage stage = Stage::Waiting;
    // Counts from 1, and selects the lists that the player's moves are recorded in.
    int round = 1;
    // Seconds left. Both recordings are measured on it, so it must only fall during a round.
    float timeToEndRound = 0;
    std::vector<HoppingRoundResult> roundsResults;
    bool isOnline = false;
    // A copy taken on opening, and filled only in an online duel.
    OpponentHoppingData opponentHoppingData;
    // The player's own moves, kept by round in the form that Replay reads.
    LastHoppingData playerCurrentHoppingData;
    // Kept so that RoundSetup can stop the waiting countdown.
    Task _automaticStart;
    // Started anew in each online round; a bot's round leaves it alone.
    Task _replay;

    BOOST_DESCRIBE_CLASS(GameplayHoppingDialog, (BaseDialog),
                         (RoundSetup, RecordHoppData, RecordDownData, Pause, GoToGarage), (),
                         (userNameText, opponentNameText, timeToEndGameText, playerHeightText, opponentHeightText,
                          timeoutTimerText, StartCountDownText, rewardMoneyText, rewardExpText, nextRoundText,
                          playerHeightSlider, opponentHeightSlider, roundPanel, blockPushPanel, winPanel, losePanel,
                          tapToStartPanel, resultsPanel1, resultsPanel2, resultsPanel3, timeoutdelay, stage, round,
                          timeToEndRound, roundsResults, isOnline, playerCurrentHoppingData))
};

} // namespace rz
