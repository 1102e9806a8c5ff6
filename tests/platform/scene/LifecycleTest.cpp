/*
 * Checks when components and objects are created, called, replaced and destroyed. Probe components
 * write a line per callback into one shared Trace, which tests empty with TakeTrace after each
 * step, so an expectation covers just the calls since the last one. Destruction and scene loads
 * are requested at once but carried out while a frame runs, hence the RunFrames between request
 * and check.
 */
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trace {
    std::vector<std::string> lines;
};

// Leaves an empty list behind, so no line is reported twice.
std::vector<std::string> TakeTrace() {
    return std::exchange(Service<Trace>().lines, {});
}

// Notes its object's name with each callback, then runs the test's own action, so the note is
// there even if the action throws.
struct TestProbe : Component {
    Action onFrame;
    Action onDestroy;

    void Note(std::string_view what) { Service<Trace>().lines.push_back(fmt::format("{} {}", Object().name, what)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    BOOST_DESCRIBE_CLASS(TestProbe, (Component), (), (), ())

private:
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
};
// Registration lets the markup given to Build and the scene files create the type by its name.
RZ_COMPONENT(TestProbe);

struct TestEarlyProbe : TestProbe {
    // Lower runs earlier, so this probe comes before a TestProbe in each phase, even when its
    // object is the child.
    static constexpr int ExecutionOrder = -1;

    void OnPhysicsStep() override { Note("physics"); }
    void OnLateFrame() override { Note("late"); }

    BOOST_DESCRIBE_CLASS(TestEarlyProbe, (TestProbe), (), (), ())
};
RZ_COMPONENT(TestEarlyProbe);

struct TestSingleton : Component {
    // Static, so it outlives scenes. The handle reads as empty once its component is destroyed,
    // which frees the place for the next one.
    static inline Ref<TestSingleton> ins;
    bool lasting = false;

    void OnCreate() override {
        // The claim comes first: a duplicate that loses it must not make its object last.
        if (ClaimSingleton(ins) && lasting) Object().KeepAcrossScenes();
    }

    BOOST_DESCRIBE_CLASS(TestSingleton, (Component), (lasting), (), ())
};
RZ_COMPONENT(TestSingleton);

class LifecycleTest : public EngineTest {
protected:
    // Runs one frame and drops its trace, so the test begins with a probe that has already
    // started.
    TestProbe& Started(std::string name, Ref<SceneObject> parent = {}) {
        auto& probe = SceneObject::Create(std::move(name), parent).AddComponent<TestProbe>();
        RunFrames(1);
        TakeTrace();
        return probe;
    }
};

TEST_F(LifecycleTest, CallbacksComeInOrder) {
    SceneObject& root =
        Build("<TestProbe name='a'><TestEarlyProbe name='b'/><TestProbe name='c' active='false'/></TestProbe>");
    // Creation and enabling happen within Build, start waits for the first frame. The inactive c
    // gets no callback at all, not even when it is destroyed.
    EXPECT_THAT(TakeTrace(), ElementsAre("b create", "a create", "b enable", "a enable"));
    // 0.045 s holds two physics steps of 0.02 s and leaves 0.005 s, a quarter of a step, which is
    // the blend checked below.
    engine.RunFrame(0.045);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("b start", "a start", "b physics", "b physics", "b frame", "a frame", "b late"));
    EXPECT_NEAR(Time::PhysicsBlend(), 0.25f, 1e-4f);

    root.Find("b")->SetActive(false);
    root.GetComponent<TestProbe>()->SetEnabled(false);
    root.GetComponent<TestProbe>()->SetEnabled(true);
    RunFrames(1);
    // Enabling again does not start again, and b, inactive, gets no frame.
    EXPECT_THAT(TakeTrace(), ElementsAre("b disable", "a disable", "a enable", "a frame"));

    Destroy(root);
    RunFrames(1);
    // b was disabled earlier, so it is destroyed without a second disable.
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a destroy", "b destroy"));
}

TEST_F(LifecycleTest, DestructionDuringACallbackWaitsForTheEndOfTheFrame) {
    const Ref<TestProbe> first = Started("a");
    const Ref<TestProbe> second = Started("b");
    const Ref<TestProbe> third = Started("c");
    // Asks for b twice, as object and as component. Its handle stays valid until the frame ends,
    // but its own frame callback is already skipped.
    first->onFrame = [&] {
        Destroy(first->Object());
        Destroy(second->Object());
        Destroy(second);
        EXPECT_TRUE(first && second);
    };
    // Asked for while objects are being destroyed, yet still carried out in the same frame, after
    // a.
    first->onDestroy = [&] { Destroy(third->Object()); };
    RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("a frame", "c frame", "b disable", "b destroy", "a disable", "a destroy",
                                         "c disable", "c destroy"));
    // The slots are used again, and the old handles still read as empty.
    Started("d");
    EXPECT_FALSE(first || second || third);
}

TEST_F(LifecycleTest, AnExceptionEndsOneCallbackOnly) {
    TestProbe& failing = Started("a");
    Started("b");
    // Following an empty Ref throws an error that names its type. It is logged, and b still gets
    // its frame.
    failing.onFrame = [] { Ref<TestProbe>()->Note("unreachable"); };
    RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("a frame", "b frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty Ref<TestProbe>")));
}

TEST_F(LifecycleTest, ScenesReplaceEachOtherAndLastingObjectsStay) {
    AddResource("One.xml", "<Scene><TestSingleton lasting='true'/><TestProbe name='one'/></Scene>");
    AddResource("Two.xml",
                "<Scene><TestSingleton><TestProbe name='twin'/></TestSingleton><TestProbe name='two'/></Scene>");
    AddResource("Extra.xml", "<Scene><Object name='extra'/></Scene>");
    Scenes::Load("One");
    RunFrames(1);
    const auto kept = TestSingleton::ins;
    TakeTrace();

    SceneObject& owner = kept->Object();
    // The owner is the lasting object, so it survives the change. The address may carry its
    // extension: the scene is still listed as Two.
    Scenes::Load("Two.xml", Scenes::Mode::Single, owner,
                 {.ready = [] { Service<Trace>().lines.emplace_back("ready"); }});
    Scenes::Load("Extra", Scenes::Mode::Additive);
    RunFrames(1);
    // The old scene gets its last frame, ready is called, and then the old objects go before the
    // new ones come. The second singleton loses its claim and disappears with its child, so twin
    // never shows up.
    EXPECT_THAT(TakeTrace(), ElementsAre("one frame", "ready", "one disable", "one destroy", "two create", "two enable",
                                         "two start"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Two", "Extra"));
    EXPECT_TRUE(kept && TestSingleton::ins == kept);
    EXPECT_EQ(Scenes::FindComponents<TestSingleton>().size(), 1u);

    Scenes::Unload("Extra");
    RunFrames(1);
    EXPECT_FALSE(Scenes::Find("extra"));
}

TEST_F(LifecycleTest, ASceneThatFailsToLoadChangesNothing) {
    // The good probe stands before the unknown tag, so an empty trace proves that nothing is
    // created until the whole scene has been read.
    AddResource("Broken.xml", "<Scene><TestProbe name='half'/>\n<Nothing/></Scene>");
    SceneObject& survivor = SceneObject::Create("survivor");
    std::vector<std::string> reasons;
    for (const char* address : {"Missing", "Broken"}) {
        Scenes::Load(address, Scenes::Mode::Single, survivor,
                     {.failed = [&](auto& reason) { reasons.push_back(reason); }});
    }
    RunFrames(2);
    EXPECT_THAT(reasons, ElementsAre(HasSubstr("Missing.xml"), HasSubstr("Broken.xml:2")));
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_TRUE(Scenes::Find("survivor"));
}

TEST_F(LifecycleTest, EventHandlersGoWithTheirOwnersAndMayChangeTheEvent) {
    // Held by pointer so that a handler can delete the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    auto gone = std::make_unique<Tracked>();
    Tracked first, removed, late, last;
    std::string heard;
    event->Subscribe(gone.get(), [&](int) { heard += "gone "; });
    // Must be subscribed before removed and last, since what it does has to affect handlers whose
    // turn is still to come.
    event->Subscribe(first, [&](int) {
        event->Unsubscribe(removed);
        event->Subscribe(late, [&](int) { heard += "late "; });
        event.reset();
        throw Error("broken handler");
    });
    event->Subscribe(removed, [&](int) { heard += "removed "; });
    event->Subscribe(last, [&](int value) { heard += std::to_string(value); });
    gone.reset();
    event->Raise(7);
    // Only last is heard: gone lost its owner, removed was taken out in time, late joined too late
    // for this round, and neither the throw nor the event's deletion stops the rest.
    EXPECT_EQ(heard, "7");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndMovesFollowTheParent) {
    SceneObject& parent = Build("<Object position='1 0 0' rotation='0 90 0' scale='2'/>");
    SceneObject& child = Build("<Object position='1 0 4' rotation='10 20 30' scale='1 2 3'/>");
    const Matrix4 before = child.WorldMatrix();
    child.SetParent(parent);
    // The child is 4 m along Z from the parent. Undoing the quarter turn makes that -4 on X, and
    // the parent's scale of 2 halves it to -2.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(-2, 0, 0)), 1e-5f);
    for (int column = 0; column < 4; ++column)
        EXPECT_LT(glm::distance(child.WorldMatrix()[column], before[column]), 1e-5f);

    const unsigned version = child.PoseVersion();
    parent.SetLocalPosition({1, 5, 0});
    // The child's local pose has not changed, so its version must follow the parent's moves too.
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_NEAR(child.Position().y, 5, 1e-5f);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THAT(FailureOf([&] { parent.SetParent(child); }), HasSubstr("under itself"));
}

} // namespace
} // namespace rz
