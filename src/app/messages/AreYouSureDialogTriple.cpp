/*
 * Counts the presses down and runs the action on the last one.
 */
#include "app/messages/AreYouSureDialogTriple.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(AreYouSureDialogTriple);

void AreYouSureDialogTriple::OnOpen(const Params& param) {
    _text->SetTranslated(param.GetText(0));
    callback = param.GetAction(1);
}

void AreYouSureDialogTriple::Ok() {
    // The counter drops before the text is set: from 3, the first press shows 2, the second shows
    // 1, and the third reaches 0 and goes on.
    _clicksText->SetTranslated("Click {0} times", --pushesCounter);
    if (pushesCounter > 0) return;
    if (callback) Guard(std::exchange(callback, nullptr));
    Close();
}

} // namespace rz
