/*
 * Sends the clicked tile's uID to the enclosing DecalsDialog, which finds the decal and opens it.
 */
#include "garage/decals/lists/DecalsDialogItem.h"

#include "garage/decals/lists/DecalsDialog.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(DecalsDialogItem);

void DecalsDialogItem::OnClick() {
    Object().GetComponentInParent<DecalsDialog>()->SelectAndEditDecal(UID());
}

} // namespace rz
