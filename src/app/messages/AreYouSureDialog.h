#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// Asks a question; the action runs before the window closes. Parameters: 0 the question, 1 the action.
class AreYouSureDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void Ok();

private:
    Ref<Label> _text;
    Action callback;

    BOOST_DESCRIBE_CLASS(AreYouSureDialog, (BasePopUpDialog), (Ok), (), (_text))
};

} // namespace rz
