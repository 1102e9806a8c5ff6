/*
 * Switches the box colliders off at creation and on again one second after the start.
 */
#include "car/body/DelayedCollision.h"

#include "car/body/CenterOfMassPosition.h"
#include "platform/physics/Collider.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(DelayedCollision);

void DelayedCollision::OnStart() {
    CallAfter(this, 1, [this] { EnableColliders(); });
}

void DelayedCollision::EnableColliders() {
    SetColliders(true);
    // Comes after the boxes are on, so that the centre of mass is set for the body with its full
    // shape.
    if (cp) cp->ResetCom();
}

void DelayedCollision::SetColliders(bool enabled) {
    for (const auto& box : Object().GetComponents<BoxCollider>()) box->SetEnabled(enabled);
}

} // namespace rz
