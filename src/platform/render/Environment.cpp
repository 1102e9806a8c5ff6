/*
 * Enabled environments are listed in the RenderWorld and leave when disabled. Current returns a
 * reference to the ambience that the RenderWorld chooses, so writing through it changes that one.
 */
#include "platform/render/Environment.h"

#include "platform/render/Sky.h"
#include "platform/render/pipeline/RenderWorld.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Environment);

Ambience& Environment::Current() {
    return Service<RenderWorld>().CurrentAmbience();
}

void Environment::OnEnable() {
    Service<RenderWorld>().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Service<RenderWorld>().environments, this);
}

} // namespace rz
