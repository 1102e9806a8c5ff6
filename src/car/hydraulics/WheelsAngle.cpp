/*
 * Compares how far the two rear arms are lifted and turns each by the difference, the right one
 * with the sign reversed.
 */
#include "car/hydraulics/WheelsAngle.h"

#include "car/hydraulics/BackSuspensionController.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr Vector3 upRotateLeft{0, 290, 270};
constexpr Vector3 normalRotateLeft{0, 270, 270};
constexpr Vector3 downRotateLeft{0, 270, 270};
constexpr Vector3 upRotateRight{0, 70, 90};
constexpr Vector3 normalRotateRight{0, 90, 90};
constexpr Vector3 downRotateRight{0, 90, 90};

void Tilt(SceneObject& arm, float lead, Vector3 up, Vector3 normal, Vector3 down) {
    // Both lifts lie in 0..1, so the size of the lead serves as the blend. With a lead of 0.25 the
    // left arm heads for its down pose, which equals its normal one, and the right goes a quarter
    // of the way to up.
    arm.SetLocalRotation(Slerp(Euler(normal), Euler(lead > 0 ? down : up), std::abs(lead)));
}

} // namespace

RZ_COMPONENT(WheelsAngle);

float WheelsAngle::LiftOf(const BackSuspensionController& arm) const {
    // An arm with no lift target counts as not lifted, which also avoids dividing by zero.
    return arm.upLiftTarget.z == 0 ? 0 : Clamp01(arm.Object().LocalPosition().z / arm.upLiftTarget.z * percent);
}

void WheelsAngle::OnFrame() {
    if (!left || !right) return;
    const float lead = LiftOf(*left) - LiftOf(*right);
    // The stored lead starts empty, so the first frame always sets the arms.
    if (std::exchange(_lead, lead) == lead) return;
    Tilt(left->Object(), lead, upRotateLeft, normalRotateLeft, downRotateLeft);
    Tilt(right->Object(), -lead, upRotateRight, normalRotateRight, downRotateRight);
}

} // namespace rz
