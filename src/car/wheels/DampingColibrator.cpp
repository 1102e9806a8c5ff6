/*
 * Tracks the longest drop below the wheel and turns it into damping while the wheel is off the
 * ground.
 */
#include "car/wheels/DampingColibrator.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {
namespace {

constexpr float drivingSpeedSquared = 3;
// 0.05 s, counted in physics steps so that it does not depend on the frame rate.
constexpr int resetDelaySteps = 3;

} // namespace

RZ_COMPONENT(DampingColibrator);

void DampingColibrator::OnStart() {
    col = GetComponent<WheelCollider>();
}

void DampingColibrator::OnPhysicsStep() {
    _groundedSteps <<= 1;
    // Contact sets bit 0, and three shifts later it is bit 3, which clears the height.
    if (_groundedSteps >> resetDelaySteps & 1) Reset();
    if (CarRigidbody && glm::dot(CarRigidbody->Velocity(), CarRigidbody->Velocity()) > drivingSpeedSquared) {
        // Leaves the damper as it last was.
        return Reset();
    }
    if (const auto hit = Physics::Raycast({Object().Position(), -Axis::Up}, {.skip = CarRigidbody.Get()})) {
        maxDistance = std::max(maxDistance, hit->distance);
    }
    if (col->IsGrounded()) {
        _groundedSteps |= 1;
    } else {
        // With the defaults, a drop of 0.5 gives 2000 + 100 * 0.5 = 2050.
        col->suspensionSpring.damper = maxDamping + multipler * maxDistance;
    }
    if (loockDown) Object().SetLocalRotation(Object().Child(0).Child(0).LocalRotation());
}

} // namespace rz
