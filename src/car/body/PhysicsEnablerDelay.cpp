/*
 * Makes the listed bodies dynamic once, when the delay has passed, so that forces do not move them
 * before then.
 */
#include "car/body/PhysicsEnablerDelay.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(PhysicsEnablerDelay);

void PhysicsEnablerDelay::OnStart() {
    CallAfter(this, delay, [this] { EnablePhysics(); });
}

void PhysicsEnablerDelay::EnablePhysics() {
    for (const Ref<RigidBody>& body : rigidbodys) {
        // An entry may be empty, or its body gone by the time the delay ends.
        if (body) body->SetKinematic(false);
    }
}

} // namespace rz
