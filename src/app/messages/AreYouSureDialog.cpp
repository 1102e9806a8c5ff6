/*
 * Shows the question and holds the action until OK is pressed.
 */
#include "app/messages/AreYouSureDialog.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(AreYouSureDialog);

void AreYouSureDialog::OnOpen(const Params& param) {
    _text->SetTranslated(param.GetText(0));
    callback = param.GetAction(1);
}

void AreYouSureDialog::Ok() {
    // The exchange empties `callback` before the action runs, so another press cannot run it
    // twice.
    if (callback) Guard(std::exchange(callback, nullptr));
    Close();
}

} // namespace rz
