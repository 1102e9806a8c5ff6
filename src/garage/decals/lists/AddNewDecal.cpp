/*
 * Hands a click to the enclosing DecalsDialog, which opens the catalogue if there is room.
 */
#include "garage/decals/lists/AddNewDecal.h"

#include "garage/decals/lists/DecalsDialog.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(AddNewDecal);

void AddNewDecal::OnClick() {
    Object().GetComponentInParent<DecalsDialog>()->OpenAddDialog();
}

} // namespace rz
