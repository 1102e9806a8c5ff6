/*
 * Checks on which frame waiting routines, timed calls and background results continue, and that
 * they end with their owner. Marks record frame numbers at 60 frames a second, so half a second is
 * 30 frames.
 */
#include "platform/scene/Routine.h"

#include <future>

#include "platform/scene/Background.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
protected:
    std::unique_ptr<Tracked> owner = std::make_unique<Tracked>();
    std::vector<int> marks;

    void Mark() { marks.push_back(static_cast<int>(Time::FrameCount())); }

    // Its error passes through the awaiting routine, whose last Mark is therefore never reached.
    Routine Failing() {
        co_await NextFrame();
        Mark();
        throw Error("inner fault");
    }
};

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    StartRoutine(owner.get(), [this]() -> Routine {
        Mark();
        co_await NextFrame();
        Mark();
        co_await Seconds(0.5f);
        Mark();
        Time::SetScale(0);
        co_await UnscaledSeconds(0.5f);
        Mark();
        co_await Until([] { return Time::FrameCount() >= 70; });
        Time::SetScale(1);
        co_await PhysicsStep();
        EXPECT_TRUE(Time::InPhysicsStep());
        co_await Failing();
        Mark();
    });
    RunSeconds(2);
    // Runs at once on 0, then 1, 1 + 30 = 31 and 61 in real time. Until ends on 70, the physics
    // step comes on 71 and Failing marks 72.
    EXPECT_THAT(marks, ElementsAre(0, 1, 31, 61, 72));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inner fault")));
}

TEST_F(RoutineTest, RoutinesAndTimedCallsEndWithTheirOwnerOrWhenStopped) {
    // Counts references: back at 1 once the stopped routine has released its captures.
    const auto held = std::make_shared<int>();
    Task self;
    self = StartRoutine(owner.get(), [&, held]() -> Routine {
        co_await NextFrame();
        self.Stop();
        co_await NextFrame();
        ADD_FAILURE();
    });
    CallAfter(owner.get(), 0.1f, [] { ADD_FAILURE(); }, "cancelled");
    CallEvery(owner.get(), 0.1f, 0.25f, [this] { Mark(); });
    CancelCalls(owner.get(), "cancelled");
    RunSeconds(0.7);
    EXPECT_EQ(held.use_count(), 1);

    owner.reset();
    RunSeconds(1);
    // First after 0.1 s, frame 6, then every 15 frames. The next would be 51, but the owner goes
    // after frame 42.
    EXPECT_THAT(marks, ElementsAre(6, 21, 36));
}

TEST_F(RoutineTest, BackgroundResultsArriveInOrderAndOnlyForLivingOwners) {
    Tracked living;
    std::vector<std::string> results;
    const auto keep = [&](const std::string& result) { results.push_back(result); };
    std::promise<void> secondIsDone;
    // Waits for the second job, so it finishes last, yet its result must arrive first. The two
    // jobs need to run side by side.
    RunInBackground(living, [&] { return secondIsDone.get_future().wait(), std::string("slow"); }, keep);
    RunInBackground(living, [&] { return secondIsDone.set_value(), std::string("quick"); }, keep);
    RunInBackground(owner.get(), [] { return std::string("orphan"); }, keep);
    RunInBackground(living, [] { throw Error("failed"); }, [] { ADD_FAILURE(); }, keep);
    // Gone before the results are handed out, so orphan is dropped.
    owner.reset();
    RunFrames(1);
    EXPECT_THAT(results, ElementsAre("slow", "quick", "failed"));
}

} // namespace
} // namespace rz
