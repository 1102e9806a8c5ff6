/*
 * Declares the offer's dialog, which redraws itself while open and sends both ways of paying
 * through one question.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;

// The offer of the day, with its countdown.
class ExclusiveDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void Buy();
    void BuyForMoney();

private:
    // Closes the dialog if no offer is on, so a redraw can end it.
    void ShowOffer();
    void Ask(std::string_view currencyID, int price);

    Ref<Label> carNameText;
    Ref<Label> costText;
    Ref<Label> costMoneyText;
    Ref<Label> _countdown;
    Ref<Image> bigImage;

    BOOST_DESCRIBE_CLASS(ExclusiveDialog, (BasePopUpDialog), (Buy, BuyForMoney), (),
                         (carNameText, costText, costMoneyText, _countdown, bigImage))
};

} // namespace rz
