/*
 * Labels a paging button with its direction and page size, and passes clicks to the groups dialog
 * above it. Init has to run first, since isNextButton starts false and a click would page
 * backwards.
 */
#include "garage/accessories/groups/AccGroupsScrollNextPreviousButton.h"

#include "garage/accessories/groups/AccessoriesGroupsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(AccGroupsScrollNextPreviousButton);

void AccGroupsScrollNextPreviousButton::Init(bool isNext, int limit) {
    isNextButton = isNext;
    buttonText->SetTranslated(isNext ? "NEXT {0}" : "PREV {0}", limit);
}

void AccGroupsScrollNextPreviousButton::OnClick() {
    const Ref<AccessoriesGroupsDialog> dialog = Object().GetComponentInParent<AccessoriesGroupsDialog>();
    if (!dialog) return;
    if (isNextButton) {
        dialog->DownloadNext();
    } else {
        dialog->DownloadPrevious();
    }
}

} // namespace rz
