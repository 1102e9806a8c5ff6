/*
 * Narrows the clip that its children inherit to where its own box, in screen coordinates, overlaps
 * it, so nested masks can only shrink it further.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Mask);

void Mask::AffectChildren(UiState& state) {
    state.clip = Intersection(state.clip, state.ToScreen(GetWidget().Box()));
}

} // namespace rz
