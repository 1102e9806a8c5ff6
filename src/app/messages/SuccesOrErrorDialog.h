#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// Parameters: 0 the message, 1 true for a success.
class SuccesOrErrorDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Ref<Label> _text;
    Ref<SceneObject> succesIcon;
    Ref<SceneObject> errorIcon;

    BOOST_DESCRIBE_CLASS(SuccesOrErrorDialog, (BasePopUpDialog), (), (), (_text, succesIcon, errorIcon))
};

} // namespace rz
