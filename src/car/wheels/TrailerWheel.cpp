/*
 * Takes only the height from the collider's hub, and adds each frame's roll.
 */
#include "car/wheels/TrailerWheel.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

RZ_COMPONENT(TrailerWheel);

void TrailerWheel::OnFrame() {
    const Vector3 position = wheelMesh->Position();
    wheelMesh->SetPosition({position.x, wc->HubPosition().y, position.z});
    // Degrees: 60 rpm over 0.02 s turns it by 7.2.
    wheelMesh->SetLocalRotation(wheelMesh->LocalRotation() * Euler(Time::Delta() * wc->Rpm() / 60 * 360, 0, 0));
}

} // namespace rz
