/*
 * Fingers and scripts move three targets, and late in the frame the pose eases towards them and
 * goes to Place, which moves the object. The limits are applied after the input, so what a script
 * wrote is held to them too.
 */
#include "platform/vehicle/OrbitCamera.h"

#include "platform/display/Screen.h"
#include "platform/input/Gesture.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(OrbitCamera);

void OrbitCamera::Turn(Vector2 angles) {
    if (!IsEnabledAllInput || isDisabledUpdateRotation) return;
    yawTarget += angles.x * inputSmoothing;
    pitchTarget += angles.y * inputSmoothing;
}

void OrbitCamera::SetZeroRotation() {
    _yaw = yawTarget;
    _pitch = pitchTarget;
    _distance = distanceTarget;
}

void OrbitCamera::OnLateFrame() {
    if (isDisabledUpdateRotation || !target) return;
    if (IsEnabledAllInput) {
        const Gesture gesture = Gesture::OfThisFrame();
        if (gesture.fingerCount == 1) Turn(gesture.drag / Screen::Size().y * dragSpeed);
        // At an inputSmoothing of 1 a pinch of 2 halves the distance; at 0 the power is 1 and
        // nothing changes.
        distanceTarget /= std::pow(gesture.pinch, inputSmoothing);
        // Whole turns are dropped, so that a scripted turn to an angle never has to unwind them.
        const float turns = yawTarget - Repeat(yawTarget, 360);
        yawTarget -= turns;
        // Both lose the same turns, so the way left to ease stays: 350 going to 370 becomes -10
        // going to 10.
        _yaw -= turns;
    }
    pitchTarget = glm::clamp(pitchTarget, pitchRange.x, pitchRange.y);
    distanceTarget = glm::clamp(distanceTarget, distanceRange.x, distanceRange.y);

    const float share = Approach(sharpness, Time::UnscaledDelta());
    _yaw = Lerp(_yaw, yawTarget, share);
    _pitch = Lerp(_pitch, pitchTarget, share);
    _distance = Lerp(_distance, distanceTarget, share);
    Place(Euler(_pitch, _yaw, 0), _distance);
}

} // namespace rz
