#pragma once

#include "platform/vehicle/TargetCamera.h"

namespace rz {

// Circles its target as the player drags, and comes closer as they pinch. It eases towards the three targets in
// real time. At yaw 0 it looks along +Z, and a positive pitch looks down.
class OrbitCamera : public TargetCamera {
public:
    float yawTarget = 150;
    float pitchTarget = 14;
    float distanceTarget = 6.5f;
    Vector2 pitchRange{0, 80};
    Vector2 distanceRange{3.5f, 12};
    // Degrees for a drag over the screen's height.
    float dragSpeed = 200;
    float sharpness = 12;
    // 1 follows the fingers, 0 ignores them.
    float inputSmoothing = 1;
    bool IsEnabledAllInput = true;
    // While set it does nothing at all, so a pose that is written from outside stays.
    bool isDisabledUpdateRotation = false;

    // Moves the yaw and the pitch target by these degrees, if input is on.
    void Turn(Vector2 angles);
    // Arrives at the targets at once.
    void SetZeroRotation();

    void OnStart() override { SetZeroRotation(); }
    void OnLateFrame() override;

private:
    float _yaw = 0;
    float _pitch = 0;
    float _distance = 0;

    BOOST_DESCRIBE_CLASS(OrbitCamera, (TargetCamera),
                         (yawTarget, pitchTarget, distanceTarget, pitchRange, distanceRange, dragSpeed, sharpness,
                          inputSmoothing, IsEnabledAllInput, isDisabledUpdateRotation, SetZeroRotation),
                         (), ())
};

} // namespace rz
