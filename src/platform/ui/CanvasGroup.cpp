/*
 * Narrows the state with its own settings, so a group can restrict but never restore what it was
 * given.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(CanvasGroup);

void CanvasGroup::Affect(UiState& state) {
    state.alpha *= Clamp01(alpha);
    state.takesTouches &= takesTouches;
    state.interactable &= interactable;
}

} // namespace rz
