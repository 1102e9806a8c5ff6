/*
 * Lets the player choose a price for another player's car and sends it as an offer, and tells in a
 * second window how much gold an offer took. OnOpen sets the slider's range and the first cost,
 * SetCost follows the slider, and SendOffer passes the wait check and the gold check before it
 * hands the offer to CarTradingManager.
 */
#include "social/trading/PurchaseCarOfferDialog.h"

#include <cmath>

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/Digits.h"
#include "car/CarManager.h"
#include "economy/wallet/CurrencyItemID.h"
#include "economy/wallet/ICreditsManager.h"
#include "economy/wallet/NotEnoughDialog.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "social/trading/CarTradingManager.h"

namespace rz {

RZ_COMPONENT(PurchaseCarOfferDialog);
RZ_COMPONENT(MessageWithBalanceDialog);

void PurchaseCarOfferDialog::OnOpen(const Params& param) {
    seller = param.Get<SocialProfile>(0).value_or(SocialProfile{});
    carData = param.Get<CarData>(1).value_or(CarData{});
    // Without a seller or a garage id there is nothing to address the offer to, so the window
    // closes before it fills in anything.
    if (seller.PlayerID.empty() || carData.GarageID.empty()) return Close();
    Log::Info("{} car data {}", carData.carID, carData.GarageID);
    const CarManager& cars = *CarManager::ins;
    // The higher of the two minimums wins: a car minimum of 300 under a general one of 500 gives
    // 500. A car without tuning counts as 0.
    const int least = std::max(carData.tuning ? carData.tuning->minPrice : 0, cars.minCarTradePrice);
    priceSlider->SetRange(static_cast<float>(least), static_cast<float>(cars.maxCarTradePrice));
    minPriceText->SetText(Digits::Grouped(least));
    maxPriceText->SetText(Digits::Grouped(cars.maxCarTradePrice));
    carNameText->SetText(cars.ModelName(carData.carID));
    sellerText->SetText(seller.Nick);
    priceSlider->SetValue(static_cast<float>(least));
    // Called directly, so that cost and its label are right even if the player never moves the
    // slider.
    SetCost(static_cast<float>(least));
    balanceText->SetText(Digits::Grouped(Wallet().Gold()));
}

void PurchaseCarOfferDialog::OnFrame() {
    // Counts real time, so the balance is refreshed about once a second even in a paused game.
    _nextBalance -= Time::UnscaledDelta();
    if (_nextBalance > 0) return;
    _nextBalance = 1;
    balanceText->SetText(Digits::Grouped(Wallet().Gold()));
}

void PurchaseCarOfferDialog::SetCost(float value) {
    priceText->SetText(Digits::Grouped(value));
    // The fraction is cut off, so a slider at 1250.7 offers 1250.
    cost = static_cast<int>(std::trunc(value));
}

void PurchaseCarOfferDialog::SendOffer() {
    sendButton->SetActive(false);
    CarTradingManager::ins->CheckLastSentOffer(Owned(this, [this] {
        // Checked after the wait check has answered, against the gold held at that moment; a
        // balance equal to the cost is enough.
        if (Wallet().Gold() < cost) {
            sendButton->SetActive(true);
            return Dialogs().OpenWith<NotEnoughDialog>(Currency::Gold);
        }
        CarTradingManager::ins->SendOffer(seller.PlayerID, carData, cost, Owned(this, [this] { Close(); }));
    }));
}

void MessageWithBalanceDialog::OnOpen(const Params& param) {
    messageText->SetTranslated(
        "You sent <color=#FFF078FF> {0} GOLD </color> for a purchase offer. You can return it back in car trading "
        "window if change your mind to buy. ",
        param.GetText(0));
    balanceText->SetText(Digits::Grouped(Wallet().Gold()));
}

} // namespace rz
