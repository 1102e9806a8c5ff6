#pragma once

#include "car/hydraulics/HydraulicTypes.h"
#include "platform/scene/Component.h"

namespace rz {

class CanvasGroup;
class GameplayDanceDialog;

// A marker of the classic dance. It slides along the dialog's lane past the judging point, and asks for its move.
class ClassicDanceItem : public Component {
public:
    DanceMoves move = DanceMoves::NONE;
    // From the start of the lane to its end.
    float durationStart = 0.8f;
    // The squared distance from the judging point, in lane lengths, at which the percentage falls to 0.
    float maxDist = 0.085f;
    float itemMaxScale = 1;
    bool isBusy = false;
    Ref<GameplayDanceDialog> danceDialog;

    void Spwan();
    // 100 at the judging point, 0 at maxDist, and below 0 beyond it.
    int GetPersentage() const;
    float CalculateDistanceToCenter() const;
    void Miss();
    void PushAnimation();
    void MissSkipAnimation();
    void Tap();

    void OnCreate() override;

private:
    // Where layout put the marker, before its own offset.
    float RestingX() const;

    Ref<CanvasGroup> canvasGroup;

    BOOST_DESCRIBE_CLASS(ClassicDanceItem, (Component), (move, durationStart, maxDist, itemMaxScale, isBusy, Tap), (),
                         ())
};

// A target of the show dance: it grows and shrinks, and a tap while it is large scores well.
class ShowDanceItem : public Component {
public:
    float durationStart = 0.8f;
    float durationEnd = 1;
    float durationPush = 1;
    float itemMaxScale = 1;
    bool isBusy = false;
    Ref<GameplayDanceDialog> danceDialog;

    void Spwan();
    void Miss();
    void PushAnimation();
    void Tap();

    void OnCreate() override;

private:
    Ref<CanvasGroup> canvasGroup;

    BOOST_DESCRIBE_CLASS(ShowDanceItem, (Component),
                         (durationStart, durationEnd, durationPush, itemMaxScale, isBusy, Tap), (), ())
};

// A move button of the classic dance.
class ClassicDanceMoveButton : public Component {
public:
    DanceMoves move = DanceMoves::NONE;

    // The pad presses it too.
    void OnCreate() override;

    void Tap();
    void PushAnimation();

    BOOST_DESCRIBE_CLASS(ClassicDanceMoveButton, (Component), (move, Tap), (), ())
};

// Pulses a button: up to `scale` and back.
void PulseButton(Owner owner, Ref<SceneObject> button, float scale, float seconds);

} // namespace rz
