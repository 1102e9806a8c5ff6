/*
 * Passes a click on to the enclosing EditDecalDialog, together with the placement set on this
 * button.
 */
#include "garage/decals/editor/ChangeDecalPlaceButton.h"

#include "garage/decals/editor/EditDecalDialog.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ChangeDecalPlaceButton);

void ChangeDecalPlaceButton::OnClick() {
    Object().GetComponentInParent<EditDecalDialog>()->ChangePlacement(place);
}

} // namespace rz
