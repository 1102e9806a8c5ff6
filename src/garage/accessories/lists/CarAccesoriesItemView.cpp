/*
 * Fills one entry of the car's accessory list from a record and the catalogue model with its id. A
 * click changes nothing here by itself: it asks the dialog to select or deselect this view, and
 * the tick is switched by OnSelect and OnDeselect.
 */
#include "garage/accessories/lists/CarAccesoriesItemView.h"

#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TurningPicture.h"

namespace rz {

RZ_COMPONENT(CarAccesoriesItemView);

void CarAccesoriesItemView::SetData(const AccessoriesData& record, AccessoriesDialog& dialog) {
    // A view that is filled again must not keep the tick of its former record.
    OnDeselect();
    data = record;
    accesorsDialog = &dialog;
    UpdateGroup(record.group);
    const AccessoryInfo* model = AccessoriesCatalogue::Find(record.id);
    if (model && !model->icon.empty()) _picture->SetPicture(model->icon);
    if (model) _picture->GetComponent<TurningPicture>()->Show(model->address);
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
    // Until SetData has run there is no dialog to ask.
    if (!accesorsDialog) return;
    if (selected) {
        accesorsDialog->DeselectAcc(*this);
    } else {
        accesorsDialog->SelectAcc(*this);
    }
}

} // namespace rz
