/*
 * Keeps the tag that Init also shows, translated, as the button's label, and on a click hands that
 * tag to the AddAccessoriesDialog among its parents, if there is one.
 */
#include "garage/accessories/lists/ButtonTagAccessories.h"

#include "garage/accessories/lists/AddAccessoriesDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(ButtonTagAccessories);

void ButtonTagAccessories::Init(const std::string& tag) {
    _tag = tag;
    label->SetTranslated(tag);
}

void ButtonTagAccessories::OnClick() {
    if (const Ref<AddAccessoriesDialog> dialog = Object().GetComponentInParent<AddAccessoriesDialog>()) {
        dialog->FillContentByTag(_tag);
    }
}

} // namespace rz
