#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;

// Sells the garage car on show for gold, at the third press of its button.
class SellCarDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdatePrice();
    void Yes();
    void Cancel() { Close(); }

private:
    void ShowPressesLeft();

    Ref<Label> text;
    Ref<Label> coinsGetText;
    Ref<Label> _pressesLeft;
    Ref<Image> _picture;
    int pushesCounter = 0;
    int cost = 0;

    BOOST_DESCRIBE_CLASS(SellCarDialog, (BasePopUpDialog), (Yes, Cancel), (),
                         (text, coinsGetText, _pressesLeft, _picture, pushesCounter, cost))
};

} // namespace rz
