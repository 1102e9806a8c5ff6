#include "car/body/CenterOfMassPosition.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// Moving the centre rebuilds the body, which the rounding of a far-off position must not do.
constexpr float tolerance = 0.002f;

} // namespace

RZ_COMPONENT(CenterOfMassPosition);

void CenterOfMassPosition::ResetCom() {
    const Vector3 center = Object().PointToLocal(COM->Position());
    if (glm::distance(center, rb->CenterOfMass()) > tolerance) rb->SetCenterOfMass(center);
}

} // namespace rz
