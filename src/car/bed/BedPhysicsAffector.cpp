/*
 * Passes a layer's motion to the car's body as torque, and jitters its own object about its
 * starting place while the countdown set by Shake runs.
 */
#include "car/bed/BedPhysicsAffector.h"

#include "platform/core/Random.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

Vector3 InsideUnitSphere() {
    while (true) {
        const Vector3 point = Vector3{Random::Value(), Random::Value(), Random::Value()} * 2.0f - 1.0f;
        // A point outside the sphere is drawn again, which keeps the spread even: (0.9, 0.9, 0.9)
        // has a length of about 1.56 and is dropped.
        if (glm::length(point) <= 1) return point;
    }
}

} // namespace

RZ_COMPONENT(BedPhysicsAffector);

void BedPhysicsAffector::OnStart() {
    originalPos = Object().LocalPosition();
    if (!affectedBody) affectedBody = Object().GetComponentInParent<RigidBody>();
}

void BedPhysicsAffector::AffectRigidbody(Vector3 v) {
    if (affectedBody) affectedBody->AddRelativeTorque(forcePower * Vector3(v.y - v.z, 0, -v.y - v.x), mode);
}

void BedPhysicsAffector::OnFrame() {
    // The offset is taken from originalPos and not from the current position, so shakes do not add
    // up and the object ends exactly where it began.
    Object().SetLocalPosition(shakeDuration > 0 ? originalPos + InsideUnitSphere() * shakeAmount : originalPos);
    shakeDuration = std::max(0.0f, shakeDuration - Time::Delta() * decreaseFactor);
}

} // namespace rz
