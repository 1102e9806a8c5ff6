/*
 * Shows a message with one of two icons.
 */
#include "app/messages/SuccesOrErrorDialog.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(SuccesOrErrorDialog);

void SuccesOrErrorDialog::OnOpen(const Params& param) {
    // A missing flag counts as an error, so a success has to be passed explicitly.
    const bool success = param.Get<bool>(1).value_or(false);
    _text->SetTranslated(param.GetText(0));
    succesIcon->SetActive(success);
    errorIcon->SetActive(!success);
}

} // namespace rz
