#include "garage/accessories/lists/CarAccesoriesItemView.h"

#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(CarAccesoriesItemView);

void CarAccesoriesItemView::SetData(const AccessoriesData& record, AccessoriesDialog& dialog) {
    OnDeselect();
    data = record;
    accesorsDialog = &dialog;
    UpdateGroup(record.group);
    if (const std::string icon = AccessoriesCatalogue::IconOf(record.id); !icon.empty()) _picture->SetPicture(icon);
}

void CarAccesoriesItemView::UpdateGroup(int group) {
    data.group = group;
    groupText->SetTranslated("GROUP:{0}", group);
    groupMark->SetColor(AccessoriesManager::ins->GetGroupColor(group));
}

void CarAccesoriesItemView::OnSelect() {
    selected = true;
    checkboxSelector->SetActive(true);
}

void CarAccesoriesItemView::OnDeselect() {
    selected = false;
    checkboxSelector->SetActive(false);
}

void CarAccesoriesItemView::OnClick() {
    if (!accesorsDialog) return;
    if (selected) {
        accesorsDialog->DeselectAcc(*this);
    } else {
        accesorsDialog->SelectAcc(*this);
    }
}

} // namespace rz
