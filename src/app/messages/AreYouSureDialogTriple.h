#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// A question that takes three presses of OK, for what cannot be undone. Parameters: 0 the question, 1 the action.
class AreYouSureDialogTriple : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void Ok();

private:
    int pushesCounter = 3;
    Ref<Label> _text;
    Ref<Label> _clicksText;
    Action callback;

    BOOST_DESCRIBE_CLASS(AreYouSureDialogTriple, (BasePopUpDialog), (Ok), (), (pushesCounter, _text, _clicksText))
};

} // namespace rz
