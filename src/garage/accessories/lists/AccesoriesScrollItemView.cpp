/*
 * Shows one catalogue model as a tile and reports a tap to the dialog around it. Init fills the
 * id, the icon and the turning picture; Select sends the id on as text.
 */
#include "garage/accessories/lists/AccesoriesScrollItemView.h"

#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "garage/accessories/lists/AddAccessoriesDialog.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TurningPicture.h"

namespace rz {

RZ_COMPONENT(AccesoriesScrollItemView);

void AccesoriesScrollItemView::Init(const AccessoryInfo& model) {
    id = std::to_string(model.id);
    idText->SetText(id);
    _picture->SetPicture(model.icon);
    _picture->GetComponent<TurningPicture>()->Show(model.address);
}

void AccesoriesScrollItemView::Select() {
    Log::Info("select Detail {}", id);
    // The dialog is looked up among the parents at each tap; a tile outside one does nothing.
    if (const Ref<AddAccessoriesDialog> dialog = Object().GetComponentInParent<AddAccessoriesDialog>()) {
        dialog->SelectAccesories(id);
    }
}

} // namespace rz
