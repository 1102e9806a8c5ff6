/*
 * A light is known to the RenderWorld by a raw pointer, listed only between OnEnable and
 * OnDisable.
 */
#include "platform/render/Light.h"

#include "platform/render/pipeline/RenderWorld.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Light);

void Light::OnEnable() {
    Service<RenderWorld>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<RenderWorld>().lights, this);
}

} // namespace rz
