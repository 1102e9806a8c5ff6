#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"

// Decoration for templates. Each runs from its start for as long as its object lives.

namespace rz {

// Turns to `angles`, jumps back, and starts over.
class TweenAnimationRotation : public Component {
public:
    void OnStart() override {
        startRotation = Object().Rotation();
        StartAnimation();
    }

    void StartAnimation() {
        Object().SetRotation(startRotation);
        TweenLocalRotation(this, Object(), angles, duration, rotateMode)
            .Delay(delay)
            .Loops(loops, looptype)
            .SpeedBased(speedBased)
            .OnComplete([this] { StartAnimation(); });
    }

private:
    Vector3 angles;
    float duration = 1;
    float delay = 0;
    RotateMode rotateMode = RotateMode::Beyond360;
    LoopType looptype = LoopType::Restart;
    int loops = 1;
    bool speedBased = false;
    Quaternion startRotation;

    BOOST_DESCRIBE_CLASS(TweenAnimationRotation, (Component), (StartAnimation), (),
                         (angles, duration, delay, rotateMode, looptype, loops, speedBased))
};

// Moves to `target`, then starts the next of a chain, or itself again.
class TweenAnimationStartEnd : public Component {
public:
    void OnStart() override {
        startPos = Object().LocalPosition();
        if (startOnAwake) StartAnimation();
    }

    void StartAnimation() {
        Object().SetLocalPosition(startPos);
        TweenLocalPosition(this, Object(), target->LocalPosition(), duration)
            .Delay(delay)
            .Loops(loops, looptype)
            .OnComplete([this] { NextAnimationOrLoop(); });
    }

    void NextAnimationOrLoop() { (nextAnimation ? *nextAnimation : *this).StartAnimation(); }

private:
    float duration = 1;
    float delay = 0;
    Ref<SceneObject> target;
    LoopType looptype = LoopType::Restart;
    int loops = 1;
    Ref<TweenAnimationStartEnd> nextAnimation;
    bool startOnAwake = true;
    Vector3 startPos;

    BOOST_DESCRIBE_CLASS(TweenAnimationStartEnd, (Component), (StartAnimation), (),
                         (duration, delay, target, looptype, loops, nextAnimation, startOnAwake))
};

// Travels between two places, growing over the first half of the way and shrinking over the second.
class DataAnimation : public Component {
public:
    void OnStart() override { PlayAnimation(); }

    void PlayAnimation() {
        KillTweensOf(this);
        Object().SetLocalPosition(startTransform->LocalPosition());
        Object().SetLocalScale({});
        TweenScale(this, Object(), Vector3(middleScale), duration / 2).OnComplete([this] {
            TweenScale(this, Object(), {}, duration / 2);
        });
        TweenLocalPosition(this, Object(), endTransform->LocalPosition(), duration).OnComplete([this] {
            PlayAnimation();
        });
    }

private:
    float duration = 1;
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    float middleScale = 1;

    BOOST_DESCRIBE_CLASS(DataAnimation, (Component), (PlayAnimation), (),
                         (duration, startTransform, endTransform, middleScale))
};

// One turn a second about Z.
class SpinerAnimation : public Component {
public:
    void OnStart() override {
        TweenLocalRotation(this, animTransform, {0, 0, 360}, 1, RotateMode::LocalAxisAdd)
            .Loops(Tween::Endless, LoopType::Incremental)
            .Easing(Ease::Linear);
    }

private:
    Ref<SceneObject> animTransform;

    BOOST_DESCRIBE_CLASS(SpinerAnimation, (Component), (), (), (animTransform))
};

// A hint's arrow, going back and forth between its place and the target's.
class TutorialArowStartEnd : public Component {
public:
    void OnStart() override {
        TweenLocalPosition(this, _arrow, _target->LocalPosition(), _duration).Loops(_loops, _loopType).Easing(_ease);
    }

private:
    Ref<SceneObject> _target;
    int _loops = Tween::Endless;
    Ease _ease = Ease::Linear;
    LoopType _loopType = LoopType::BackAndForth;
    float _duration = 1;
    Ref<SceneObject> _arrow;

    BOOST_DESCRIBE_CLASS(TutorialArowStartEnd, (Component), (), (),
                         (_target, _loops, _ease, _loopType, _duration, _arrow))
};

RZ_COMPONENT(TweenAnimationRotation);
RZ_COMPONENT(TweenAnimationStartEnd);
RZ_COMPONENT(DataAnimation);
RZ_COMPONENT(SpinerAnimation);
RZ_COMPONENT(TutorialArowStartEnd);

} // namespace rz
