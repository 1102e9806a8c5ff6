#include "garage/accessories/AccessoriesGizmos.h"

#include "car/records/PartScale.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(AccessoriesGizmos);

void AccessoriesGizmos::OnCreate() {
    // The garage's camera comes again with each garage scene, so the newest one serves.
    ins = this;
    leastScale = LeastPartScale;
    mostScale = MostPartScale;
    TransformGizmo::OnCreate();
}

void AccessoriesGizmos::OnDestroy() {
    if (ins.Get() == this) ins = nullptr;
    TransformGizmo::OnDestroy();
}

} // namespace rz
