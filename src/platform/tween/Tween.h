#pragma once

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace rz {

enum class LoopType { Restart, BackAndForth, Incremental };
BOOST_DESCRIBE_ENUM(LoopType, Restart, BackAndForth, Incremental)

enum class RotateMode {
    // To these angles, through every turn that the numbers hold.
    Beyond360,
    Shortest,
    // By these angles, about the object's own axes.
    LocalAxisAdd,
};
BOOST_DESCRIBE_ENUM(RotateMode, Beyond360, Shortest, LocalAxisAdd)

// Names a running animation; dropping it stops nothing. A tween takes its start value when it is made, follows
// game time, and dies with its owner or with the object that it moves.
//   TweenLocalPosition(this, pivot, rest, 0.3f).Id(upId).OnComplete([this] { Landed(); });
class Tween {
public:
    struct State;
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    Tween Id(std::string id) const;
    Tween Delay(float seconds) const;
    Tween Easing(Ease ease) const;
    // Each way of a back-and-forth counts as one loop.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    // The duration becomes a speed, in units or degrees a second.
    Tween SpeedBased(bool speedBased = true) const;
    // Ignores the time scale, as the interface of a paused game must; only a still frame holds it.
    Tween Unscaled() const;
    // Advances with the physics steps, so that what it pushes does not depend on the frame rate.
    Tween OnPhysicsSteps() const;
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    // Stops it where it is, without completing.
    void Kill() const;

private:
    std::weak_ptr<State> _state;
};

void KillTweens(std::string_view id);
void KillTweensOf(Owner owner);

// `apply` gets the eased progress, which passes 1 in incremental loops. `distance` serves SpeedBased.
Tween TweenProgress(Owner owner, float seconds, std::function<void(float)> apply, float distance = 1);

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenValue(Owner owner, Vector2 from, Vector2 to, float seconds, std::function<void(Vector2)> set);
Tween TweenValue(Owner owner, Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> set);
Tween TweenValue(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set);

Tween TweenPosition(Owner owner, Ref<SceneObject> object, Vector3 to, float seconds);
Tween TweenLocalPosition(Owner owner, Ref<SceneObject> object, Vector3 to, float seconds);
// Moves along one local axis (0 x, 1 y, 2 z) and leaves the others free.
Tween TweenLocalAxis(Owner owner, Ref<SceneObject> object, int axis, float to, float seconds);
Tween TweenScale(Owner owner, Ref<SceneObject> object, Vector3 to, float seconds);
Tween TweenRotation(Owner owner, Ref<SceneObject> object, Vector3 angles, float seconds,
                    RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotation(Owner owner, Ref<SceneObject> object, Vector3 angles, float seconds,
                         RotateMode mode = RotateMode::Shortest);

} // namespace rz
