/*
 * Copies the shadow quality setting to the light at creation, and again on each graphics change.
 */
#include "modes/world/DirectionLightUpdater.h"

#include "app/GameManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/render/Light.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(DirectionLightUpdater);

void DirectionLightUpdater::OnCreate() {
    light = GetComponent<Light>();
    if (GameManager::ins)
        GameManager::ins->OnChangeGraphicsSettings.Subscribe(this, &DirectionLightUpdater::OnChangeGraphicSettings);
    OnChangeGraphicSettings();
}

void DirectionLightUpdater::OnChangeGraphicSettings() {
    // The clamp keeps the cast within 0 to 2: a stored 5 gives 2, and -1 gives 0.
    light->shadows = static_cast<LightShadows>(glm::clamp(Settings().QualityShadows.Get(), 0, 2));
}

} // namespace rz
