/*
 * Shows a text and a picture.
 */
#include "app/messages/TextAndImageDialog.h"

#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(TextAndImageDialog);

void TextAndImageDialog::OnOpen(const Params& param) {
    _text->SetTranslated(param.GetText(0));
    // The image is set even without a picture, to null, as no other object takes its place.
    _img->SetTexture(param.Get<std::shared_ptr<Texture>>(1).value_or(nullptr));
}

} // namespace rz
