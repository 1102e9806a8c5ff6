/*
 * Keeps track of the rim in the slot, paints it, and clears the spinners when it is replaced.
 */
#include "car/wheels/WheelAxis.h"

#include "car/wheels/RimSettings.h"
#include "car/wheels/TireSettings.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

RZ_COMPONENT(WheelAxis);

void WheelAxis::ApplyMaterialsToWheel(const std::shared_ptr<Material>& rim, const std::shared_ptr<Material>& rimAlt) {
    if (!wheel) return;
    wheel->SetMaterial(wheel->rimMesh, rim);
    if (wheel->rimAltMesh) wheel->SetMaterial(wheel->rimAltMesh, rimAlt);
}

void WheelAxis::ChangeRim(Ref<RimSettings> newRim) {
    wheel = newRim;
    DestroySpinners();
}

void WheelAxis::DestroySpinners() {
    // The list is emptied before anything is destroyed, so a second call finds nothing left to
    // destroy.
    for (const Ref<SceneObject>& spinner : std::exchange(spinersForDestroy, {})) Destroy(spinner);
}

} // namespace rz
