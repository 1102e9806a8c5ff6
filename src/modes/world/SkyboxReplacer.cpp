/*
 * Replaces only the sky of the current ambience; its fog and ambient colours stay.
 */
#include "modes/world/SkyboxReplacer.h"

#include "platform/render/Environment.h"
#include "platform/render/Sky.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SkyboxReplacer);

void SkyboxReplacer::OnCreate() {
    Environment::Current().sky = skyboxMaterial;
}

} // namespace rz
