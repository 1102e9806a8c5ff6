#pragma once

#include "car/bed/BedPart.h"
#include "car/bed/BedTypes.h"
#include "platform/tween/Tween.h"

namespace rz {

class BedPhysicsAffector;

// One hinged layer of a bed. Its local Z is up, and its Y runs along the car.
class BedFrame : public BedPart {
public:
    float upAngle = 5;
    float downAngle = -20;
    FrameSide sideMovePivot = FrameSide::NONE;
    Vector3 defaultRotation;
    Ref<BedPhysicsAffector> affector;
    // The body's torque for each degree a second.
    Vector3 affectVector;
    // How far ahead of the layer the pose lies that it bounces to when it is let go.
    float lateSofteningMultipler = 0;
    float softeningDuration = 0.03f;
    float magnitudeBorder = 5;
    // Whether it is far enough up for the turntable to turn.
    bool canSpin = false;

    // One frame of a held button.
    void MakeMove(BedMoves move);
    void Softening();

    void OnPhysicsStep() override;

private:
    void Move(Vector3 angles);

    UpOrDown upDown = UpOrDown::NONE;
    std::optional<Quaternion> prevLocalRotation;
    // Degrees a second.
    float velocity = 0;
    Vector3 lateRotate;
    Tween _softening;

    BOOST_DESCRIBE_CLASS(BedFrame, (BedPart),
                         (upAngle, downAngle, sideMovePivot, defaultRotation, affector, affectVector,
                          lateSofteningMultipler, softeningDuration, magnitudeBorder, canSpin),
                         (), ())
};

} // namespace rz
