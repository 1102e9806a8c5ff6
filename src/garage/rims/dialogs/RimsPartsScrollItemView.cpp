/*
 * Shows one part record as a cell with its model's picture, and on a tap passes the part's uID to
 * the RimsEditDialog above it.
 */
#include "garage/rims/dialogs/RimsPartsScrollItemView.h"

#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "garage/rims/dialogs/RimsEditDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/TurningPicture.h"

namespace rz {

RZ_COMPONENT(RimsPartsScrollItemView);

void RimsPartsScrollItemView::SetData(const RimsPartData& record) {
    data = record;
    // A part whose id is not in the catalogue gets no picture, but its cell can still be selected.
    const AccessoryInfo* model = AccessoriesCatalogue::Find(record.id);
    if (model && !model->icon.empty()) _picture->SetPicture(model->icon);
    if (model) _picture->GetComponent<TurningPicture>()->Show(model->address);
    Mark(false);
}

void RimsPartsScrollItemView::Select() {
    if (const Ref<RimsEditDialog> dialog = Object().GetComponentInParent<RimsEditDialog>())
        dialog->SelectById(data.uID);
}

} // namespace rz
