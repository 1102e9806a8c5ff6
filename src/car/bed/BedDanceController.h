#pragma once

#include "car/bed/BedTypes.h"
#include "platform/physics/RigidBody.h"

namespace rz {

class BedFrame;
class BedSpinner;

// Works the hydraulic bed of a pick-up. Any layer may be missing, and so may the turntable. It has an object of its
// own, which is switched off on another player's car.
class BedDanceController : public Component {
public:
    Ref<BedFrame> frame1;
    Ref<BedFrame> frame2;
    Ref<BedFrame> frame3;
    Ref<BedFrame> frame4;
    Ref<BedSpinner> spiner;
    // The body above it, unless it is given another.
    Ref<RigidBody> carRigidbody;
    float torquePower = 5;
    Vector3 torqueSide;
    ForceMode forceMode = ForceMode::Force;

    // One of the two is raised at each command to the first layer.
    Event<> OnCanSpin;
    Event<> OnCannotSpin;

    // One frame of a held button, and its release.
    void PushedButton(BedControls layer, BedMoves move);
    void PushButtonUp(BedControls control, BedMoves move);

    // Raises the first three layers, and lowers them again.
    void DemonstrationMode();
    void StartDemonstration();
    void StopDemonstration();

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Ref<BedFrame> FrameSelector(BedControls layer);
    void AddCarShake(BedControls layer);

    bool isDemonstration = false;
    bool showAllUp = false;

    BOOST_DESCRIBE_CLASS(BedDanceController, (Component),
                         (frame1, frame2, frame3, frame4, spiner, carRigidbody, torquePower, torqueSide, forceMode,
                          StartDemonstration, StopDemonstration),
                         (), ())
};

} // namespace rz
