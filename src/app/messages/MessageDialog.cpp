/*
 * Shows a message with either the given picture or the emblem.
 */
#include "app/messages/MessageDialog.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(MessageDialog);

void MessageDialog::OnOpen(const Params& param) {
    _text->SetTranslated(param.GetText(0));
    // A missing picture becomes null, which hides the prize and shows the emblem below.
    const auto picture = param.Get<std::shared_ptr<Texture>>(1).value_or(nullptr);
    _picture->SetTexture(picture);
    _prize->SetActive(picture != nullptr);
    _emblem->SetActive(!picture);
}

} // namespace rz
