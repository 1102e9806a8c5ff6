/*
 * Frees the kinematic prop before pushing it, as forces do not move a kinematic body.
 */
#include "modes/world/PhysicalCityProp.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(PhysicalCityProp);

void PhysicalCityProp::Break(Vector3 velocity) {
    Object().SetLayer(Layer("CityDrop"));
    propRigidbody->SetKinematic(false);
    propRigidbody->SetVelocity(velocity);
    // Comes on top of the copied velocity, and adds more the lighter the prop is.
    propRigidbody->AddForce(velocity, ForceMode::Impulse);
}

} // namespace rz
