#include "modes/world/BreakableProp.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace rz {

void BreakableProp::OnCreate() {
    boxCol->triggerEntered.Subscribe(this, &BreakableProp::Touch);
    // A car may creep up to it and only then speed up.
    boxCol->triggerStayed.Subscribe(this, &BreakableProp::Touch);
}

void BreakableProp::Touch(Collider& other) {
    constexpr float BreakingSpeed = 1;
    const Ref<RigidBody> body = other.Body();
    if (broken || !body || glm::length(body->Velocity()) <= BreakingSpeed) return;
    broken = true;
    if (autodestroy) Invoke("Autodestroy", autodestroyTime);
    Break(body->Velocity());
}

} // namespace rz
