/*
 * Keeps the first live runner in ins; a later one destroys itself.
 */
#include "app/utilities/RoutineRunner.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(RoutineRunner);

void RoutineRunner::OnCreate() {
    if (ins) return Destroy(Ref<Component>(this));
    ins = this;
}

} // namespace rz
