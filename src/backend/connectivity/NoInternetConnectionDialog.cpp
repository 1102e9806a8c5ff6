/*
 * Sets the label through translation when the popup opens, so a message passed as parameter 0 is
 * translated too.
 */
#include "backend/connectivity/NoInternetConnectionDialog.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(NoInternetConnectionDialog);

void NoInternetConnectionDialog::OnOpen(const Params& param) {
    messageText->SetTranslated(param.Get<std::string>(0).value_or("NO INTERNET CONNECTION"));
}

} // namespace rz
