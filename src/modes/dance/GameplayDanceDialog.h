#pragma once

#include <optional>

#include "app/dialogs/BaseDialog.h"
#include "car/hydraulics/HydraulicTypes.h"
#include "modes/dance/DanceResult.h"
#include "modes/events/GameTypes.h"
#include "platform/core/Color.h"
#include "platform/scene/Routine.h"

namespace rz {

class BaseCarController;
class ClassicDanceItem;
class Image;
class Label;
class MusicalItemsSpawnManager;
class ProgressBar;
class ShowDanceItem;
class Widget;

// The classic, the show and the simple dance: targets come on the beats of the music, a hit adds 5 to the chain, ten
// hits in a chain raise its multiplier, and a miss banks the chain into the score. The targets are in DanceItems.cpp;
// the simple dance's beats, which any move meets, in SimpleDance.cpp.
class GameplayDanceDialog : public BaseDialog {
public:
    float classicDanceSpawnInterval = 1.2f;
    int chainLenghtForMultipler = 10;
    // The multiplier steps up while it is at most this, so the highest is one more.
    int maxMultiplerLevel = 5;
    float indicatorDuration = 0.8f;
    float textShowDuration = 0.5f;
    Color indicatorColorBlue;
    Color indicatorColorRed;
    // How far from a beat of the simple dance a move may come, either way.
    float beatWindow = 0.25f;
    // The least time between two of its beats.
    float simpleBeatInterval = 0.45f;

    int score = 0;
    int temporaryScore = 0;
    int multiplerLevel = 1;
    int chainHitsCount = 0;
    int hitsCount = 0;
    int spawnedItemsCount = 0;
    std::vector<int> hitsAccuracy;
    float accuracy = 0;
    float percentsOfHits = 0;
    // The classic markers in flight, oldest first.
    std::vector<Ref<ClassicDanceItem>> SpawnedButtonsArray;
    bool gameStarted = false;

    void OnOpen(const Params& param) override;
    void OnFrame() override;
    void OnDialogClose() override;
    void BackButtonActions() override { Pause(); }

    void StartDance();
    void SpawnItem();
    void PlayerPushButton(DanceMoves move);
    void Hit(int percent, Ref<SceneObject> button);
    void Miss();
    float CalculateHitPercent() const;
    void ClaculateTimeToEndGame();
    void CalculationRewards(const DanceResult& result);
    void Pause();

    // The lane of the classic markers, in its own reference pixels.
    float LaneStart() const;
    float LaneJudge() const;
    float LaneEnd() const;

private:
    DanceControl Control() const;
    Routine DanceUpdate();
    void ShowProgress();
    void IndicatorPulse(Color color);
    void Beat();
    void MoveOnBeat();
    void CloseLateBeats();
    void ShowNextBeat();
    int OnBeatPercent(double offBy) const;
    void HitBeat(int percent);
    void MissBeat(std::string_view why);
    void ShowBeatText(std::string text, Color color);
    void Burst(const Ref<Image>& ring);
    void PercentText(int percent);
    template <class Item>
    Ref<Item> FreeItem(const std::vector<Ref<Item>>& pool) const;

    Ref<SceneObject> tapToStartPanel;
    Ref<SceneObject> classicModePanel;
    Ref<SceneObject> showModePanel;
    Ref<SceneObject> simpleModePanel;
    Ref<Label> startHint;
    // Pulses on each beat of the simple dance.
    Ref<Image> beatRing;
    Ref<Image> beatIndicator;
    // Closes on the ring as the next beat is due, at the pace of the last two.
    Ref<Image> beatApproach;
    Ref<Label> beatText;
    Ref<Image> classicDanceIndicator;
    // Bursts from the ring when a marker is met on time.
    Ref<Image> particlesIndicator;
    Ref<Label> percentsTextAnimation;
    Ref<Image> PushParticels;
    Ref<Label> timeToEndGameText;
    Ref<Label> percentOfHitsText;
    Ref<Label> scoreText;
    Ref<Label> tempScoreText;
    Ref<Label> tempScoreMultiplerText;
    Ref<Label> percentOfAccuracyText;
    Ref<ProgressBar> percentOfHitsSlider;
    Ref<ProgressBar> percentOfAccuracySlider;
    Ref<Widget> laneStart;
    Ref<Widget> laneJudge;
    Ref<Widget> laneEnd;
    std::vector<Ref<ClassicDanceItem>> danceClassicItems;
    std::vector<Ref<ShowDanceItem>> danceShowItems;
    Ref<MusicalItemsSpawnManager> spawner;
    Ref<BaseCarController> playerCar;
    // The music that the pause holds.
    bool _heldMusic = false;
    // In game time: a beat that no move has met yet, and a move that came before its beat.
    std::optional<double> _openBeat;
    std::optional<double> _earlyMove;
    std::optional<double> _lastBeat;
    double _beatInterval = 1;

    BOOST_DESCRIBE_CLASS(GameplayDanceDialog, (BaseDialog),
                         (classicDanceSpawnInterval, chainLenghtForMultipler, maxMultiplerLevel, indicatorDuration,
                          textShowDuration, indicatorColorBlue, indicatorColorRed, beatWindow, simpleBeatInterval,
                          score, temporaryScore, multiplerLevel, chainHitsCount, hitsCount, spawnedItemsCount,
                          hitsAccuracy, accuracy, percentsOfHits, SpawnedButtonsArray, gameStarted, StartDance, Pause),
                         (),
                         (tapToStartPanel, classicModePanel, showModePanel, simpleModePanel, startHint, beatRing,
                          beatIndicator, beatApproach, beatText, classicDanceIndicator, particlesIndicator,
                          percentsTextAnimation, PushParticels, timeToEndGameText, percentOfHitsText, scoreText,
                          tempScoreText, tempScoreMultiplerText, percentOfAccuracyText, percentOfHitsSlider,
                          percentOfAccuracySlider, laneStart, laneJudge, laneEnd, danceClassicItems, danceShowItems))
};

} // namespace rz
