#include "garage/rims/dialogs/RimsPartsScrollItemView.h"

#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "garage/rims/dialogs/RimsEditDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"

namespace rz {

RZ_COMPONENT(RimsPartsScrollItemView);

void RimsPartsScrollItemView::SetData(const RimsPartData& record) {
    data = record;
    if (const std::string icon = AccessoriesCatalogue::IconOf(record.id); !icon.empty()) _picture->SetPicture(icon);
    Mark(false);
}

void RimsPartsScrollItemView::Select() {
    if (const Ref<RimsEditDialog> dialog = Object().GetComponentInParent<RimsEditDialog>())
        dialog->SelectById(data.uID);
}

} // namespace rz
