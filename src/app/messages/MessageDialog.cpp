#include "app/messages/MessageDialog.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(MessageDialog);

void MessageDialog::OnOpen(const Params& param) {
    _text->SetTranslated(param.GetText(0));
}

} // namespace rz
