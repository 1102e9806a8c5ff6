/*
 * Hands its material type to the editor that holds the button. The parents are searched for the
 * single accessory editor, then the rims editor, then the group editor; the first one found takes
 * the click, and with none of them nothing happens.
 */
#include "garage/accessories/editor/ChangeAccessoriesMaterialButton.h"

#include "garage/accessories/editor/AccessoriesEditDialog.h"
#include "garage/accessories/editor/AccessoriesGroupEditDialog.h"
#include "garage/rims/dialogs/RimsEditDialog.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ChangeAccessoriesMaterialButton);

void ChangeAccessoriesMaterialButton::OnClick() {
    if (const Ref<AccessoriesEditDialog> dialog = Object().GetComponentInParent<AccessoriesEditDialog>()) {
        return dialog->ChangeMaterial(type);
    }
    if (const Ref<RimsEditDialog> dialog = Object().GetComponentInParent<RimsEditDialog>()) {
        return dialog->ChangeMaterial(type);
    }
    if (const Ref<AccessoriesGroupEditDialog> dialog = Object().GetComponentInParent<AccessoriesGroupEditDialog>()) {
        dialog->ChangeMaterial(type);
    }
}

} // namespace rz
