/*
 * Lists the probe with RenderWorld while it is enabled. The list holds plain pointers, so
 * disabling must remove it.
 */
#include "platform/render/ReflectionProbe.h"

#include "platform/render/pipeline/RenderWorld.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ReflectionProbe);

void ReflectionProbe::OnEnable() {
    Service<RenderWorld>().probes.push_back(this);
}

void ReflectionProbe::OnDisable() {
    std::erase(Service<RenderWorld>().probes, this);
}

} // namespace rz
