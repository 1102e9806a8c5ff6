#pragma once

#include "platform/scene/Component.h"

namespace rz {

class RigidBody;
class WheelCollider;

// Stiffens the damper of the wheel on its object by the height that the wheel falls from.
class DampingColibrator : public Component {
public:
    float maxDamping = 2000;
    // Damping added for each metre.
    float multipler = 100;
    // When set, only a car that stands or hops in place is calibrated.
    Ref<RigidBody> CarRigidbody;
    // Takes the local rotation of its first child's first child.
    bool loockDown = false;

    void Reset() { maxDistance = 0; }

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<WheelCollider> col;
    float maxDistance = 0;
    // A bit for each of the last steps, the latest lowest.
    unsigned _groundedSteps = 0;

    BOOST_DESCRIBE_CLASS(DampingColibrator, (Component), (maxDamping, multipler, CarRigidbody, loockDown), (), ())
};

} // namespace rz
