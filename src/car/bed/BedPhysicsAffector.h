#pragma once

#include "platform/physics/RigidBody.h"

namespace rz {

// Rocks the car when a layer of its bed moves, and makes its own object tremble.
class BedPhysicsAffector : public Component {
public:
    // The body above it, unless it is given another.
    Ref<RigidBody> affectedBody;
    float forcePower = 1;
    ForceMode mode = ForceMode::Force;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    float shakeMoveDuration = 2;

    void AffectRigidbody(Vector3 v);
    void Shake() { shakeDuration = shakeMoveDuration; }

    void OnStart() override;
    void OnFrame() override;

private:
    float shakeDuration = 0;
    Vector3 originalPos;

    BOOST_DESCRIBE_CLASS(BedPhysicsAffector, (Component),
                         (affectedBody, forcePower, mode, shakeAmount, decreaseFactor, shakeMoveDuration), (), ())
};

} // namespace rz
