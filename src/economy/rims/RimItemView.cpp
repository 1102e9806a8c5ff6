/*
 * Fills one cell of the rim shop and passes its selection on to the dialog. SetView has to come
 * first, as it stores the dialog and the id that SelectRims uses.
 */
#include "economy/rims/RimItemView.h"

#include "app/utilities/Digits.h"
#include "economy/rims/BuyRimsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(RimItemView);

void RimItemView::SetView(BuyRimsDialog& dialog, const RimsInfo& rim) {
    rimsDialog = dialog;
    id = rim.id;
    image->SetPicture(rim.icon);
    _price->SetText(Digits::Grouped(rim.costMoney));
}

// BuyRimsDialog passes IsSelectedRim as purchased, so it means worn now: a rim bought earlier and
// since replaced shows its price again.
void RimItemView::ShowState(bool purchased, bool selected) {
    selectIcon->SetActive(selected);
    PurchasedPanel->SetActive(!purchased);
    _fittedMark->SetActive(purchased);
}

void RimItemView::SelectRims() {
    rimsDialog->SelectRim(id);
}

} // namespace rz
