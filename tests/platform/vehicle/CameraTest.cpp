/*
 * Drives an orbit camera and a follow camera with simulated input and physics, and checks where
 * they stand after some time. Both have the same car as their target, and a black image in the top
 * left corner stands for the interface. The last test uses the scene as the viewpoint for a
 * gesture of two fingers.
 */
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/OrbitCamera.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using Kind = InputEvent::Kind;

class TargetCameraTest : public EngineTest {
protected:
    void Send(Kind kind, Vector2 position, int pointer = 0) {
        Input::Send({.kind = kind, .pointer = pointer, .position = position});
        RunFrames(1);
    }

    void Drag(Vector2 from, Vector2 to) {
        Send(Kind::PointerDown, from);
        Send(Kind::PointerMove, to);
        Send(Kind::PointerUp, to);
    }

    SceneObject& scene = Build(R"(<Object>
        <RigidBody name="Car" useGravity="false"/>
        <OrbitCamera target="#Car" targetOffset="0" yawTarget="0" pitchTarget="0" distanceTarget="6"/>
        <FollowCamera target="#Car"/>
        <Canvas><Image color="#000000" anchor="topLeft" width="200" height="200"/></Canvas>
    </Object>)");
    OrbitCamera& orbit = *scene.GetComponentInChildren<OrbitCamera>();
};

TEST_F(TargetCameraTest, TheOrbitFollowsFingersAndTheWheelUnlessTheyAreOnTheInterface) {
    // This starts on the image, as does the wheel after it, so the camera must stay 6 behind the
    // origin.
    Drag({100, 100}, {400, 300});
    Input::Send({.kind = Kind::Wheel, .position = {100, 100}, .delta = {0, 3}});
    RunSeconds(1);
    EXPECT_LT(glm::distance(orbit.Object().Position(), {0, 0, -6}), 1e-3f);

    Time::SetScale(0);
    Drag({900, 400}, {900 - 324, 400});
    Input::Send({.kind = Kind::Wheel, .position = {600, 400}, .delta = {0, 30}});
    RunSeconds(1);
    EXPECT_NEAR(orbit.yawTarget, 270, 0.01f);
    // Yaw 270 looks along negative x, so the camera stands on positive x, and the long roll of the
    // wheel has brought it to its nearest distance.
    EXPECT_LT(glm::distance(orbit.Object().Position(), {orbit.distanceRange.x, 0, 0}), 0.01f);

    orbit.IsEnabledAllInput = false;
    Drag({900, 400}, {500, 600});
    EXPECT_NEAR(orbit.yawTarget, 270, 0.01f);
}

TEST_F(TargetCameraTest, AWallDrawsTheCameraIn) {
    Build(R"(<BoxCollider position="0 0 -4.5" size="9 9 1"/>)");
    RunSeconds(0.5);
    // The wall fills z from -5 to -4, between the target and the wanted -6, so the camera stops
    // 0.4 short of the near face.
    EXPECT_NEAR(orbit.Object().Position().z, -3.6f, 0.01f);
}

TEST_F(TargetCameraTest, TheFollowerSwingsRoundBehindItsTarget) {
    RigidBody& car = *scene.GetComponentInChildren<RigidBody>();
    const SceneObject& camera = *scene.Find("FollowCamera");
    RunFrames(1);
    car.Teleport({}, Euler(0, 90, 0));
    car.SetVelocity({10, 0, 0});
    RunFrames(2);
    // The car already faces 90 degrees; a camera still under 20 is swinging, not jumping.
    EXPECT_LT(camera.WorldEuler().y, 20);
    RunSeconds(2);
    const Vector3 behind = car.Object().PointToLocal(camera.Position());
    EXPECT_NEAR(behind.x, 0, 0.05f);
    EXPECT_NEAR(behind.z, -7.2f, 0.3f);
}

TEST_F(TargetCameraTest, TwoFingersPinchTwistAndCarryAnObjectAsTheCameraSeesIt) {
    Send(Kind::PointerDown, {500, 400}, 1);
    Send(Kind::PointerDown, {600, 400}, 2);
    Send(Kind::PointerMove, {500, 600}, 2);
    const Gesture gesture = Gesture::OfThisFrame();
    EXPECT_EQ(gesture.fingerCount, 2);
    // The fingers were 100 pixels apart and are now 200.
    EXPECT_FLOAT_EQ(gesture.pinch, 2);

    SceneObject& decal = SceneObject::Create("Decal");
    decal.SetPosition({0, 0, 3.6f});
    gesture.Rotate(decal, scene);
    gesture.Move(decal, scene, 90);
    EXPECT_LT(Angle(decal.Right(), -Axis::Up), 0.1f);
    // The middle of the fingers went from (550, 400) to (500, 500). At depth 3.6 a view of 90
    // degrees is 7.2 high, which over 720 pixels gives 0.01 a pixel, so 50 left and 100 down
    // become -0.5 and -1.
    EXPECT_LT(glm::distance(decal.Position(), {-0.5f, -1, 3.6f}), 1e-3f);
}

} // namespace
} // namespace rz
