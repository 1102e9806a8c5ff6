/*
 * Shows a group number in its colour and sends a press to the dialog. The flag given to Init
 * decides whether the press selects that group's accessories or moves the selected ones into it.
 */
#include "garage/accessories/lists/AccessoriesGroupButtonView.h"

#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(AccessoriesGroupButtonView);

void AccessoriesGroupButtonView::Init(AccessoriesDialog& owner, int number, bool forSelectGroup) {
    dialog = &owner;
    groupNumber = number;
    isForSelectGroup = forSelectGroup;
    bordersColored->SetColor(AccessoriesManager::ins->GetGroupColor(number));
    numberText->SetText(std::to_string(number));
}

void AccessoriesGroupButtonView::SetGroup() {
    // Unset until Init has run, and a press does nothing before that.
    if (!dialog) return;
    if (isForSelectGroup) {
        dialog->SelectAccessorByGroup(groupNumber);
    } else {
        dialog->SetGroupForSelectedAccessories(groupNumber);
    }
}

} // namespace rz
