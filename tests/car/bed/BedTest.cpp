/*
 * Plays a truck's moving bed through its controller's buttons and checks the bed's height and
 * attitude relative to the car. SpawnTruck must come first, as it builds the truck around the
 * wanted rig and fills in controller and bed, which the other helpers use. Push then holds a
 * button for a while and lets it go, and Place and Turn read the result.
 */
#include "car/bed/BedDanceController.h"
#include "car/bed/BedFrame.h"
#include "car/bed/BedSpinner.h"
#include "support/ChassisTest.h"

namespace rz {
namespace {

class BedTest : public ChassisTest {
protected:
    void SpawnTruck(const char* rig) {
        // The rig's name serves both as the file's prefix and as the element inside it, so
        // "BedRig" registers BedRigTruck.xml. It has to be registered before Spawn asks for it.
        AddResource(
            fmt::format("{}Truck.xml", rig),
            fmt::format(R"(<CarRig><Object name="bed" position="0 0.64 -1.7"/><{} position="0 0.64 -1.7"/></CarRig>)",
                        rig));
        Spawn(fmt::format("{}Truck", rig));
        controller = car->Object().GetComponentInChildren<BedDanceController>();
        bed = car->Object().FindDeep("bed");
    }

    void Push(BedControls layer, BedMoves move, double seconds) {
        // A held button is reported again and again while the time runs, and its release once
        // afterwards.
        Run(seconds, [&] { controller->PushedButton(layer, move); });
        controller->PushButtonUp(layer, move);
        Run(0.1);
    }

    // Measured in the car's space, so that the body's rocking on its springs is not taken for
    // movement of the bed.
    Vector3 Place() const { return car->Object().PointToLocal(bed->Position()); }
    Quaternion Turn() const { return Inverse(car->Object().Rotation()) * bed->Rotation(); }

    Ref<BedDanceController> controller;
    Ref<SceneObject> bed;
};

TEST_F(BedTest, EachLayerRaisesTheBedItsOwnWayAndPutsItBack) {
    SpawnTruck("DancingBedRig");
    for (const auto& [layer, lean] : {std::pair(BedControls::LAYER_1, -Axis::Forward),
                                      {BedControls::LAYER_2, Axis::Forward},
                                      {BedControls::LAYER_3, -Axis::Right},
                                      {BedControls::LAYER_4, Axis::Right}}) {
        SCOPED_TRACE(static_cast<int>(layer));
        Push(layer, BedMoves::MOVE_UP, 2);
        EXPECT_GT(Place().y, 0.95f);
        // The bed's up axis must have gained more than 0.6 in the layer's direction, a lean of at
        // least 37 degrees.
        EXPECT_GT(glm::dot(Turn() * Axis::Up, lean), 0.6f);
        Push(layer, BedMoves::MOVE_DOWN, 3);
        EXPECT_LT(glm::distance(Place(), {0, 0.64f, -1.7f}), 0.01f);
    }
    EXPECT_LT(Tilt(), 1);
}

TEST_F(BedTest, TheTurntableIsOfferedWhileTheFirstLayerIsUpAndTurnsOnce) {
    SpawnTruck("DancingBedRig");
    bool offered = false;
    controller->OnCanSpin.Subscribe(car, [&] { offered = true; });
    controller->OnCannotSpin.Subscribe(car, [&] { offered = false; });
    // A press this short raises the layer too little for the turntable to be offered.
    Push(BedControls::LAYER_1, BedMoves::MOVE_UP, 0.05);
    EXPECT_FALSE(offered);
    Push(BedControls::LAYER_1, BedMoves::MOVE_UP, 2);
    EXPECT_TRUE(offered);

    const Quaternion raised = Turn();
    for (const BedMoves move : {BedMoves::MOVE_LEFT, BedMoves::MOVE_RIGHT}) {
        // The release is repeated for the whole 0.8 s, yet the bed must be back at its raised
        // attitude 1.8 s later, so repeats must not start further turns.
        Run(0.8, [&] { controller->PushButtonUp(BedControls::SPIN, move); });
        EXPECT_GT(Angle(Turn(), raised), 150);
        Run(1.8);
        EXPECT_LT(Angle(Turn(), raised), 0.5f);
    }
    Push(BedControls::LAYER_1, BedMoves::MOVE_DOWN, 8);
    EXPECT_FALSE(offered);
}

TEST_F(BedTest, ASingleLayerShowsItselfAndIgnoresWhatItLacks) {
    SpawnTruck("BedRig");
    // This rig has neither a turntable nor a third layer, so both pushes have to leave the bed
    // flat.
    Push(BedControls::SPIN, BedMoves::MOVE_LEFT, 0.1);
    Push(BedControls::LAYER_3, BedMoves::MOVE_UP, 0.5);
    EXPECT_LT(Angle(Turn(), Quaternion()), 0.1f);
    controller->DemonstrationMode();
    Run(3.4);
    EXPECT_NEAR(Angle(Turn(), Quaternion()), 48, 1);
    Run(3);
    EXPECT_LT(Angle(Turn(), Quaternion()), 0.5f);
}

TEST_F(BedTest, ARemoteLayerEasesToWhatWasReceived) {
    SpawnTruck("BedRig");
    controller->frame1->remote = true;
    controller->frame1->targetRotation = Euler(-30, 0, 0);
    Run(0.3);
    // After 0.3 s the bed has covered 16 of the 30 degrees: it eases towards the received rotation
    // and does not jump to it.
    EXPECT_NEAR(Angle(Turn(), Quaternion()), 16, 1);
}

} // namespace
} // namespace rz
