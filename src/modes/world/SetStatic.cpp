/*
 * Raises the static flag as soon as the component is created.
 */
#include "modes/world/SetStatic.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SetStatic);

void SetStatic::OnCreate() {
    Object().isStatic = true;
}

} // namespace rz
