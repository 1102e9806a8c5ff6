#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;

// Parameters: 0 the text, 1 the picture as a std::shared_ptr<Texture>.
class TextAndImageDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Ref<Image> _img;
    Ref<Label> _text;

    BOOST_DESCRIBE_CLASS(TextAndImageDialog, (BaseDialog), (), (), (_img, _text))
};

} // namespace rz
