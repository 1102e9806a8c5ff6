/*
 * Plays the garage camera's moves on its prefab and checks where the camera ends up, when the
 * orbit takes input again and which near plane is in use. The moves advance with the frames, so
 * each test starts one, lets time run and only then looks.
 */
#include "garage/camera/GarageCameraAnimations.h"
#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/OrbitCamera.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class GarageCameraTest : public EngineTest {
protected:
    GarageCameraAnimations& views =
        *Instantiate("Prefabs/GarageCamera").GetComponentInChildren<GarageCameraAnimations>();
    OrbitCamera& orbit = *views.camOrbit;
};

TEST_F(GarageCameraTest, OnlyTheLastTurnHandsTheCameraBack) {
    views.PlayDetailsTuningAnimation(TuningDetailStates::RIMS);
    RunSeconds(0.6);
    // Starts while the first turn is still running. When that one's time is up, it must not hand
    // the input back, because the second turn still holds the camera.
    views.PlayDetailsTuningAnimation(TuningDetailStates::CONTINENTAL_KITS);
    RunSeconds(0.6);
    EXPECT_FALSE(orbit.IsEnabledAllInput);
    RunSeconds(0.6);
    views.PlayDetailsTuningAnimation(TuningDetailStates::INTERIOR);
    EXPECT_TRUE(orbit.IsEnabledAllInput);
    EXPECT_NEAR(views.Object().WorldEuler().y, 11, 0.01);
}

TEST_F(GarageCameraTest, ASideViewStaysUntilTheOrbitReturns) {
    views.SetSide(DecalSide::TOP);
    views.ChangeHorizontalPosition(3);
    RunFrames(5);
    EXPECT_EQ(views.Object().Position().z, -2);
    EXPECT_EQ(views.mainCam->nearClip, 2.35f);
    views.CameraToNormalPos();
    RunFrames(5);
    EXPECT_GT(views.Object().Position().z, 0);
    EXPECT_EQ(views.mainCam->nearClip, 1);
}

TEST_F(GarageCameraTest, TheCarStandsInTheFreePartOfTheWindow) {
    Build(R"(<Canvas><CarFrame anchor="topRight" width="50%" height="60%"/></Canvas>)");
    for (const TuningDetailStates view : {TuningDetailStates::RIMS, TuningDetailStates::RIMS_EDIT}) {
        views.PlayDetailsTuningAnimation(view);
        RunSeconds(2);
        for (const Vector3& corner :
             {Vector3(-0.9f, 0.4f, 2.6f), Vector3(0.9f, 0.4f, -2.6f), Vector3(-0.9f, 0, 1.5f)}) {
            // Dividing by the screen's size gives fractions with y growing downwards. The frame at
            // the top right therefore covers x from 0.5 to 1 and y from 0 to 0.6, and the corners
            // of a box about the size of a car must fall inside.
            const Vector2 at = Vector2(views.mainCam->WorldToScreen(corner)) / Screen::Size();
            EXPECT_TRUE(at.x > 0.5f && at.x < 1 && at.y > 0 && at.y < 0.6f) << at.x << " " << at.y;
        }
    }
}

} // namespace
} // namespace rz
