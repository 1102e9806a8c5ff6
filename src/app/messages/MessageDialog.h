#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;

// Parameters: 0 the message, 1 a picture in place of the emblem.
class MessageDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Ref<Label> _text;
    Ref<SceneObject> _emblem;
    Ref<SceneObject> _prize;
    Ref<Image> _picture;

    BOOST_DESCRIBE_CLASS(MessageDialog, (BasePopUpDialog), (), (), (_text, _emblem, _prize, _picture))
};

} // namespace rz
