/*
 * Runs tweens on the engine's simulated time and compares the value they write with hand-computed
 * points on the curve. Most tests start theirs through Counted, whose tweens share one value and
 * one completion counter, so a leftover tween would disturb the next check unless it is killed.
 * Later tests cover owners, clocks and rotation.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class TweenTest : public EngineTest {
protected:
    Tracked owner;
    float value = 0;
    int completions = 0;

    // Starts from 0 and resets value, but not completions, which a caller has to clear itself. The
    // returned Tween is a handle: options set on a copy of it still shape the running tween.
    Tween Counted(float to, float seconds) {
        value = 0;
        return TweenValue(owner, 0.0f, to, seconds, [this](float now) { value = now; }).OnComplete([this] {
            ++completions;
        });
    }
};

TEST_F(TweenTest, OptionsShapeTheCurve) {
    const struct {
        std::function<void(Tween)> set;
        double seconds;
        float expected;
        int completions;
    } cases[] = {
        {[](Tween) {}, 0.5, 7.5f, 0},
        {[](Tween) {}, 1, 10, 1},
        {[](Tween t) { t.Easing(Ease::Linear).Delay(1); }, 1.25, 2.5f, 0},
        {[](Tween t) { t.Easing(Ease::Linear).Loops(3); }, 1.25, 2.5f, 0},
        {[](Tween t) { t.Easing(Ease::Linear).Loops(2, LoopType::BackAndForth); }, 1.25, 7.5f, 0},
        {[](Tween t) { t.Loops(2, LoopType::BackAndForth); }, 3, 0, 1},
        {[](Tween t) { t.Easing(Ease::Linear).Loops(Tween::Endless, LoopType::Incremental); }, 3.5, 35, 0},
        {[](Tween t) { t.Easing(Ease::Linear).SpeedBased(); }, 4, 4, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        completions = 0;
        const Tween tween = Counted(10, 1);
        each.set(tween);
        RunSeconds(each.seconds);
        EXPECT_NEAR(value, each.expected, 1e-3f);
        EXPECT_EQ(completions, each.completions);
        // Unfinished and endless tweens would otherwise go on writing to value during the next
        // case.
        tween.Kill();
    }
}

TEST_F(TweenTest, AKillNeverCompletesEvenInTheFrameOfCompletion) {
    // This OnComplete replaces the counting one from Counted; otherwise completions would already
    // be 1 after the first half second.
    Counted(1, 0.5f).Id("down").OnComplete([&] {
        KillTweens("down");
        Counted(5, 0.5f).Id("up");
    });
    // Due in the same frame as the tween above, which finishes first and kills it. It may then
    // neither count nor write its 1.
    Counted(1, 0.5f).Id("down");
    RunSeconds(0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(value, 0);
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, DiesWithItsOwnerOrItsObject) {
    SceneObject& object = SceneObject::Create("moved");
    auto brief = std::make_unique<Tracked>();
    const Tween ofObject = TweenScale(owner, object, Vector3(2), 1).OnComplete([] { ADD_FAILURE(); });
    // The callback fails the test on any step, so the owner must be gone before the first frame
    // runs.
    const Tween ofOwner = TweenProgress(brief.get(), 1, [](float) { ADD_FAILURE(); });
    Destroy(object);
    brief.reset();
    RunSeconds(2);
    EXPECT_FALSE(ofObject.IsPlaying() || ofOwner.IsPlaying());
}

TEST_F(TweenTest, FollowsTheClockThatItAsksFor) {
    Time::SetScale(0);
    const Tween paused = Counted(1, 0.1f);
    Counted(1, 0.1f).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    // Still waiting at scale 0, it would start to move and write to value once the scale returns
    // to 1.
    paused.Kill();

    Time::SetScale(1);
    Counted(1, 1).Easing(Ease::Linear).OnPhysicsSteps();
    engine.RunFrame(0.05);
    // The frame lasts 0.05 s, but the tween advances by whole physics steps, which cover 0.04 s of
    // it.
    EXPECT_NEAR(value, 0.04f, 1e-5f);
}

TEST_F(TweenTest, AStillFrameHoldsTheInterfaceUntilTheScaleIsSetAgain) {
    Time::SetScale(0);
    Time::HoldInterface();
    Counted(1, 0.1f).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    // The scale stays 0; it is the call itself that ends the hold, so the unscaled tween can run.
    Time::SetScale(0);
    RunSeconds(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotationModesTakeTheirOwnWays) {
    const std::pair<RotateMode, float> halfways[] = {
        {RotateMode::Shortest, 350}, {RotateMode::Beyond360, 170}, {RotateMode::LocalAxisAdd, 180}};
    for (const auto& [mode, yaw] : halfways) {
        SceneObject& object = Build("<Object rotation='0 20 0'/>");
        TweenLocalRotation(owner, object, {0, 320, 0}, 1, mode).Easing(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(object.LocalEuler().y, yaw, 0.01f);
    }
}

} // namespace
} // namespace rz
