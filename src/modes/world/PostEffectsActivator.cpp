/*
 * Sets the grading from the saved option at start and again whenever the graphics settings change,
 * the latter only where a GameManager exists to announce it.
 */
#include "modes/world/PostEffectsActivator.h"

#include "app/GameManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/render/ColorGrading.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(PostEffectsActivator);

void PostEffectsActivator::OnStart() {
    PostEffects();
    if (GameManager::ins)
        GameManager::ins->OnChangeGraphicsSettings.Subscribe(this, &PostEffectsActivator::PostEffects);
}

void PostEffectsActivator::PostEffects() {
    colorPosteffect->SetEnabled(Settings().isEnabledPostEffects.Get());
}

} // namespace rz
