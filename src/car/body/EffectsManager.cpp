/*
 * Keeps the instance that claims the singleton alive across scenes, where Sparks looks up its
 * template.
 */
#include "car/body/EffectsManager.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(EffectsManager);

void EffectsManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

} // namespace rz
