/*
 * Drags the handles of a transform gizmo with simulated pointer events and checks how the target
 * object moves, turns or scales. Events are only queued when sent, so a frame must run after each
 * for the gizmo to act on it.
 */
#include "platform/gizmo/TransformGizmo.h"

#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using Kind = InputEvent::Kind;

// The camera stands 5 m behind a target at the origin, and looks at it along +Z.
class TransformGizmoTest : public EngineTest {
protected:
    // A frame has to pass with editing on and a target set before a test asks where a handle is.
    TransformGizmoTest() {
        gizmo.editing = true;
        gizmo.SetTarget(&target);
        RunFrames(1);
    }

    // Moves in four equal steps with a frame for each: {100, 40} passes {25, 10}, {50, 20} and
    // {75, 30}. Throws if the handle is not shown.
    void Drag(GizmoHandle handle, Vector2 by) {
        const Vector2 from = gizmo.GripOnScreen(handle).value();
        Input::Send({.kind = Kind::PointerDown, .position = from});
        RunFrames(1);
        for (int step = 1; step <= 4; ++step) {
            Input::Send({.kind = Kind::PointerMove, .position = from + by * (static_cast<float>(step) / 4)});
            RunFrames(1);
        }
        Input::Send({.kind = Kind::PointerUp, .position = from + by});
        RunFrames(1);
    }

    // The order matters, as the gizmo is looked up in the scene built just before it.
    SceneObject& scene = Build(R"(<Object><Camera position="0 0 -5" component="TransformGizmo"/></Object>)");
    TransformGizmo& gizmo = *scene.GetComponentInChildren<TransformGizmo>();
    SceneObject& target = SceneObject::Create("Target");
};

TEST_F(TransformGizmoTest, AnArrowMovesAlongItsAxisOnly) {
    // The 40 pixels across the arrow must have no effect.
    Drag(GizmoHandle::X, {100, 40});
    EXPECT_GT(target.Position().x, 0.2f);
    EXPECT_NEAR(target.Position().y, 0, 1e-4f);
    EXPECT_NEAR(target.Position().z, 0, 1e-4f);
    EXPECT_EQ(gizmo.Held(), GizmoHandle::None);
}

TEST_F(TransformGizmoTest, ARingTurnsAboutItsAxisAndAHandleScalesItsOwnAxis) {
    gizmo.mode = GizmoMode::Rotate;
    RunFrames(1);
    Drag(GizmoHandle::Z, {60, 60});
    const Vector3 turned = target.LocalEuler();
    // Angles read from 0 to 360, so a turn of -10 appears as 350; the smaller of the two distances
    // accepts either direction.
    EXPECT_GT(std::min(turned.z, 360 - turned.z), 5);
    EXPECT_NEAR(std::min(turned.x, 360 - turned.x), 0, 1e-3f);

    // Scaling starts from an unturned target, and the frame lets the new mode take hold.
    target.SetLocalRotation({});
    gizmo.mode = GizmoMode::Scale;
    RunFrames(1);
    // Screen y grows downwards, so -80 pulls the handle up.
    Drag(GizmoHandle::Y, {0, -80});
    EXPECT_GT(target.LocalScale().y, 1.3f);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1);
}

TEST_F(TransformGizmoTest, WithEditingOffItNeitherShowsNorTakesAFinger) {
    // Read while editing is on, since afterwards there is no grip to ask for.
    const Vector2 grip = gizmo.GripOnScreen(GizmoHandle::X).value();
    gizmo.editing = false;
    EXPECT_FALSE(gizmo.GripOnScreen(GizmoHandle::X));
    Input::Send({.kind = Kind::PointerDown, .position = grip});
    RunFrames(1);
    Input::Send({.kind = Kind::PointerMove, .position = grip + Vector2(100, 0)});
    RunFrames(1);
    Input::Send({.kind = Kind::PointerUp, .position = grip + Vector2(100, 0)});
    RunFrames(1);
    EXPECT_EQ(target.Position(), Vector3());
}

} // namespace
} // namespace rz
