/*
 * Shows one category as a label and an icon. A click passes the button itself to the enclosing
 * AddNewDecalDialog, which reads its data and moves the checkmark.
 */
#include "garage/decals/lists/CategoryButtonView.h"

#include "garage/decals/lists/AddNewDecalDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(CategoryButtonView);

void CategoryButtonView::Init(const CategoryButtonData& entry) {
    data = entry;
    label->SetTranslated(data.labelName);
    _icon->SetIcon(data.icon);
}

void CategoryButtonView::OnClick() {
    Object().GetComponentInParent<AddNewDecalDialog>()->SelectCategory(*this);
}

} // namespace rz
