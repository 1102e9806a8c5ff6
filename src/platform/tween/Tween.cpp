/*
 * Runs animations from one shared list that holds their states, while a Tween is only a weak
 * handle to one. The factories read the start value, wrap the setter in a function of progress and
 * add a state; the chained calls then adjust that state in place. Two engine phases advance the
 * list, one for tweens on the physics clock and one for the others. Stopping a tween just clears
 * its owner, and the entry is removed after the next round.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {

// Start fills the first five fields by position, so their order must match its call; duration and
// distance are both floats, and swapping them would still compile. A null owner marks a tween that
// has ended.
struct Tween::State {
    enum class Clock { Game, Unscaled, Physics };

    Owner owner;
    Owner target;
    std::function<void(float)> apply;
    float duration;
    float distance;

    std::string id;
    Action completed;
    double elapsed = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    bool speedBased = false;

    bool Alive() const { return owner && target; }

    void Advance(float seconds) {
        elapsed += seconds;
        if (elapsed < delay) return;
        // With SpeedBased the duration is a speed: a distance of 10 at 4 a second lasts 2.5
        // seconds. A length of zero finishes at the first advance after the delay, even for
        // endless loops.
        const double length = speedBased ? (duration > 0 ? distance / duration : 0) : duration;
        // The slack keeps a sum of frames that falls just short from costing one frame more.
        const bool done = length <= 0 || (loops >= 0 && elapsed - delay + 1e-6 >= length * std::max(loops, 1));
        // With a length of 2 and 5 seconds past the delay, passes is 2.5, loop 2 and t 0.5. When
        // done, loop is the last one and t is exactly 1, however far the frame overshot. A loop
        // count of 0 runs as 1.
        const double passes = done ? std::max(loops, 1) : (elapsed - delay) / length;
        const double loop = done ? passes - 1 : std::floor(passes);

        auto t = static_cast<float>(passes - loop);
        // Odd loops run backwards, so a back-and-forth of 2 loops ends at its start value.
        if (loopType == LoopType::BackAndForth && std::fmod(loop, 2) == 1) t = 1 - t;
        const float progress = Eased(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
        // A setter that fails ends its tween, so it does not fail again each frame. The setter may
        // also kill the tween, and then the completion is skipped.
        if (!Guard([&] { apply(progress); })) owner = nullptr;
        if (!done || !Alive()) return;
        // Cleared before the completion runs, so the tween no longer counts as playing inside it.
        owner = nullptr;
        if (completed) Guard(completed);
    }
};

namespace {

using State = Tween::State;

class Tweens final : public Tracked {
public:
    std::vector<std::shared_ptr<State>> running;

    Tweens() {
        Engine::Current().At(Phase::PreSimulate).Subscribe(this, [this] { Advance(true); });
        Engine::Current().At(Phase::Animate).Subscribe(this, [this] { Advance(false); });
    }

private:
    // A tween that a completion starts waits for the next round.
    void Advance(bool physics) {
        // Callbacks may add tweens and so move the vector's storage: hence the index, and a
        // reference to the state itself, which stays put. Nothing is erased until the loop is
        // over.
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            State& tween = *running[i];
            if (!tween.Alive() || (tween.clock == State::Clock::Physics) != physics) continue;
            tween.Advance(tween.clock != State::Clock::Unscaled ? Time::Delta()
                          : Time::InterfaceHeld()               ? 0
                                                                : Time::UnscaledDelta());
        }
        std::erase_if(running, [](const auto& tween) { return !tween->Alive(); });
    }
};

// The list holds the only lasting strong reference. Nothing is applied yet: the first value is set
// when the tween's phase next comes round.
Tween Start(Owner owner, Owner target, float seconds, float distance, std::function<void(float)> apply) {
    auto& running = Service<Tweens>().running;
    return Tween(running.emplace_back(std::make_shared<State>(owner, target, std::move(apply), seconds, distance)));
}

// Colors have no distance, so theirs counts as 1. Progress may pass 1, hence the unclamped blend:
// 0 to 10 at progress 1.5 gives 15. At exactly 1 the target itself is set, free of rounding.
template <class Value, class Set>
Tween Between(Owner owner, Owner target, Value from, Value to, float seconds, Set set) {
    float distance = 1;
    if constexpr (!std::same_as<Value, Color>) distance = glm::distance(from, to);
    return Start(owner, target, seconds, distance, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

// The first two modes blend angles as plain numbers, so 0 to 720 makes two full turns. The last
// blends orientations, where 720 is the same as 0 and whole turns vanish.
template <class Set>
Tween Turn(Owner owner, Owner target, Quaternion from, Vector3 angles, float seconds, RotateMode mode, Set set) {
    if (mode == RotateMode::LocalAxisAdd) {
        return Between(owner, target, Vector3(0), angles, seconds, [=](Vector3 turn) { set(from * Euler(turn)); });
    }
    if (mode == RotateMode::Beyond360) {
        return Between(owner, target, EulerAngles(from), angles, seconds, [=](Vector3 now) { set(Euler(now)); });
    }
    const Quaternion to = Euler(angles);
    return Start(owner, target, seconds, Angle(from, to), [=](float t) { set(SlerpUnclamped(from, to, t)); });
}

// Does nothing if the state is gone, so calls can be chained on an empty or finished Tween.
template <class Change>
Tween Changed(const std::weak_ptr<State>& state, Change change) {
    if (const auto tween = state.lock()) change(*tween);
    return Tween(state);
}

} // namespace

Tween Tween::Id(std::string id) const {
    return Changed(_state, [&](State& tween) { tween.id = std::move(id); });
}

Tween Tween::Delay(float seconds) const {
    return Changed(_state, [&](State& tween) { tween.delay = seconds; });
}

Tween Tween::Easing(Ease ease) const {
    return Changed(_state, [&](State& tween) { tween.ease = ease; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Changed(_state, [&](State& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SpeedBased(bool speedBased) const {
    return Changed(_state, [&](State& tween) { tween.speedBased = speedBased; });
}

Tween Tween::Unscaled() const {
    return Changed(_state, [](State& tween) { tween.clock = State::Clock::Unscaled; });
}

Tween Tween::OnPhysicsSteps() const {
    return Changed(_state, [](State& tween) { tween.clock = State::Clock::Physics; });
}

Tween Tween::OnComplete(Action action) const {
    return Changed(_state, [&](State& tween) { tween.completed = std::move(action); });
}

// True during the delay as well, and false as soon as the owner or target is gone, even before the
// entry is removed.
bool Tween::IsPlaying() const {
    const auto tween = _state.lock();
    return tween && tween->Alive();
}

void Tween::Kill() const {
    Changed(_state, [](State& tween) { tween.owner = nullptr; });
}

// An empty id matches nothing, or else it would stop every tween that was given no id. Marking
// instead of erasing lets a tween's own callback call this.
void KillTweens(std::string_view id) {
    for (const auto& tween : Service<Tweens>().running) {
        if (!id.empty() && tween->id == id) tween->owner = nullptr;
    }
}

// Compares the owner only, so a tween that moves an object for another owner goes on.
void KillTweensOf(Owner owner) {
    for (const auto& tween : Service<Tweens>().running) {
        if (tween->owner == owner) tween->owner = nullptr;
    }
}

Tween TweenProgress(Owner owner, float seconds, std::function<void(float)> apply, float distance) {
    return Start(owner, owner, seconds, distance, std::move(apply));
}

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Between(owner, owner, from, to, seconds, std::move(set));
}

Tween TweenValue(Owner owner, Vector2 from, Vector2 to, float seconds, std::function<void(Vector2)> set) {
    return Between(owner, owner, from, to, seconds, std::move(set));
}

Tween TweenValue(Owner owner, Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> set) {
    return Between(owner, owner, from, to, seconds, std::move(set));
}

Tween TweenValue(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Between(owner, owner, from, to, seconds, std::move(set));
}

// The object is the target, and Alive is checked before each advance, so the setter is not reached
// once the object is gone. The other object tweens below work the same way.
Tween TweenPosition(Owner owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Between(owner, object, object->Position(), to, seconds, [object](Vector3 now) { object->SetPosition(now); });
}

Tween TweenLocalPosition(Owner owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Between(owner, object, object->LocalPosition(), to, seconds,
                   [object](Vector3 now) { object->SetLocalPosition(now); });
}

Tween TweenLocalAxis(Owner owner, Ref<SceneObject> object, int axis, float to, float seconds) {
    return Between(owner, object, object->LocalPosition()[axis], to, seconds, [object, axis](float now) {
        // Reads the position afresh at each step, so tweens on x and y can run together without
        // undoing each other.
        Vector3 position = object->LocalPosition();
        position[axis] = now;
        object->SetLocalPosition(position);
    });
}

Tween TweenScale(Owner owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Between(owner, object, object->LocalScale(), to, seconds,
                   [object](Vector3 now) { object->SetLocalScale(now); });
}

Tween TweenRotation(Owner owner, Ref<SceneObject> object, Vector3 angles, float seconds, RotateMode mode) {
    return Turn(owner, object, object->Rotation(), angles, seconds, mode,
                [object](Quaternion now) { object->SetRotation(now); });
}

Tween TweenLocalRotation(Owner owner, Ref<SceneObject> object, Vector3 angles, float seconds, RotateMode mode) {
    return Turn(owner, object, object->LocalRotation(), angles, seconds, mode,
                [object](Quaternion now) { object->SetLocalRotation(now); });
}

} // namespace rz
