#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/records/CarData.h"
#include "social/profiles/SocialProfile.h"

namespace rz {

class Label;
class Slider;

// Offers gold for another player's car. Parameters: 0 the seller's SocialProfile, 1 the car's CarData.
class PurchaseCarOfferDialog : public BasePopUpDialog {
public:
    int cost = 0;
    SocialProfile seller;
    CarData carData;

    void OnOpen(const Params& param) override;
    void OnFrame() override;
    void SetCost(float value);
    void SendOffer();

private:
    Ref<Slider> priceSlider;
    Ref<Label> minPriceText;
    Ref<Label> maxPriceText;
    Ref<Label> priceText;
    Ref<Label> balanceText;
    Ref<Label> carNameText;
    Ref<Label> sellerText;
    Ref<SceneObject> sendButton;
    double _nextBalance = 1;

    BOOST_DESCRIBE_CLASS(PurchaseCarOfferDialog, (BasePopUpDialog), (cost, SetCost, SendOffer), (),
                         (priceSlider, minPriceText, maxPriceText, priceText, balanceText, carNameText, sellerText,
                          sendButton))
};

// Says what an offer has taken. Parameter 0: the gold, as text.
class MessageWithBalanceDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Ref<Label> messageText;
    Ref<Label> balanceText;

    BOOST_DESCRIBE_CLASS(MessageWithBalanceDialog, (BasePopUpDialog), (), (), (messageText, balanceText))
};

} // namespace rz
