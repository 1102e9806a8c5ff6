#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// Parameter 0: the message.
class MessageDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Ref<Label> _text;

    BOOST_DESCRIBE_CLASS(MessageDialog, (BasePopUpDialog), (), (), (_text))
};

} // namespace rz
