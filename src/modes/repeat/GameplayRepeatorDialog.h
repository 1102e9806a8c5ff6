#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/hydraulics/HydraulicTypes.h"
#include "platform/core/Color.h"
#include "platform/scene/Routine.h"

namespace rz {

class BaseCarController;
class CanvasGroup;
class Label;

// One move of the bot's panel, and the button that shows it.
struct HopButton {
    DanceMoves Move = DanceMoves::NONE;
    Ref<CanvasGroup> buttonCanvasGroup;
};
BOOST_DESCRIBE_STRUCT(HopButton, (), (Move, buttonCanvasGroup))

// The repeat game: the bot shows a sequence of hops, one longer each wave, and the player repeats it with ten seconds
// for each move. A wrong move or the end of the time ends the game.
class GameplayRepeatorDialog : public BaseDialog {
public:
    int waveNumber = 0;
    int waveMovesCount = 0;
    std::vector<DanceMoves> botsMoves;
    int currentMove = 0;
    int totalCountCorrectMoves = 0;
    float totalPlayTime = 0;
    bool gameOver = false;
    float timeToEndMove = 10;
    std::vector<std::string> phrasesCorrect{"GOOD!", "COOL!", "SUPER!", "AWESOME!", "LEGENDARY!"};

    void OnOpen(const Params& param) override;
    void OnFrame() override;
    void UpdateView() override;
    void BackButtonActions() override { Pause(); }

    void StartNewWave();
    void PlayerPushButton(DanceMoves danceMove);
    void GameOver();
    void CalculateRewards();
    void AnimatedScreenMessage(const std::string& value, Color color);
    void BotButtonsShowAndPushAnimation(DanceMoves move);
    void ShowPlayerButtonsPanel();
    void HidePlayerButtonsPanel();
    std::string TimeToEndMove() const;
    void Pause();

private:
    Routine Showing();
    Routine MoveTimer();
    void StopMoveTimer();
    void StartMoveTimer();

    Ref<Label> waveText;
    Ref<Label> movesText;
    Ref<Label> timerText;
    Ref<Label> ScreenMessageText;
    Ref<Label> StartCountDownText;
    Ref<CanvasGroup> timerPanel;
    Ref<CanvasGroup> playerButtons;
    std::vector<HopButton> hopButtons;
    Color wrongColor;
    Color correctColor;
    Ref<BaseCarController> playerCar;
    Ref<BaseCarController> botCar;
    Task _moveTimer;
    Task _showing;

    BOOST_DESCRIBE_CLASS(GameplayRepeatorDialog, (BaseDialog),
                         (waveNumber, waveMovesCount, botsMoves, currentMove, totalCountCorrectMoves, totalPlayTime,
                          gameOver, timeToEndMove, phrasesCorrect, Pause),
                         (),
                         (waveText, movesText, timerText, ScreenMessageText, StartCountDownText, timerPanel,
                          playerButtons, hopButtons, wrongColor, correctColor))
};

// A move button of the player's.
class RepeatorModeMoveButton : public Component {
public:
    DanceMoves move = DanceMoves::NONE;
    // The pad presses it too.
    void OnCreate() override;
    void Tap();

    BOOST_DESCRIBE_CLASS(RepeatorModeMoveButton, (Component), (move, Tap), (), ())
};

} // namespace rz
