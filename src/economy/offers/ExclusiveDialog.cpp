/*
 * Shows the current car offer twice, as a small banner and as a full dialog, and sells the car for
 * gold or money. Both views redraw from ExclusiveManager on a timer, and as GetDiff begins the
 * next offer when the time is up, these redraws also move the offers on. Buy and BuyForMoney
 * differ only in currency and price: Ask checks the balance, puts the question and leaves the
 * purchase to ExclusiveManager::Buy.
 */
#include "economy/offers/ExclusiveDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/utilities/Digits.h"
#include "economy/offers/ExclusiveManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// The countdown shows whole seconds, so two draws a second keep it from visibly skipping one.
constexpr float tickSeconds = 0.5f;

} // namespace

// On the top panel's button: the offer in small, or no button while there is none.
class ExclusiveBanner : public Component {
public:
    void OnCreate() override {
        Show();
        CallEvery(this, tickSeconds, tickSeconds, [this] { Show(); });
    }

private:
    void Show() {
        const Ref<ExclusiveManager> offers = ExclusiveManager::ins;
        if (offers) {
            // GetDiff goes first: it may swap the offer, and the picture and the test below must
            // then come from the new one.
            _countdown->SetText(offers->GetDiff());
            _picture->SetTexture(offers->GetExclusiveSmallSprite());
        }
        Object().SetActive(offers && offers->IsActiveExclusive());
    }

    Ref<Label> _countdown;
    Ref<Image> _picture;

    BOOST_DESCRIBE_CLASS(ExclusiveBanner, (Component), (), (), (_countdown, _picture))
};

RZ_COMPONENT(ExclusiveBanner);
RZ_COMPONENT(ExclusiveDialog);

void ExclusiveDialog::OnOpen(const Params&) {
    ShowOffer();
    CallEvery(this, tickSeconds, tickSeconds, [this] { ShowOffer(); });
}

void ExclusiveDialog::ShowOffer() {
    ExclusiveManager& offers = *ExclusiveManager::ins;
    // Asked before the rest for the same reason as in the banner: it may replace offers.data.
    _countdown->SetText(offers.GetDiff());
    if (!offers.IsActiveExclusive()) return Close();
    carNameText->SetTranslated("EXCLUSIVE - {0}", offers.data.carID);
    bigImage->SetTexture(offers.GetExclusiveBigSprite());
    costText->SetText(Digits::Grouped(offers.data.goldCost));
    costMoneyText->SetText(Digits::Grouped(offers.data.moneyCost));
}

void ExclusiveDialog::Buy() {
    Ask(Currency::Gold, ExclusiveManager::ins->data.goldCost);
}

void ExclusiveDialog::BuyForMoney() {
    Ask(Currency::Money, ExclusiveManager::ins->data.moneyCost);
}

// The car and its price are taken now: the offer may change while the question is open.
void ExclusiveDialog::Ask(std::string_view currencyID, int price) {
    // No message is needed here, since CanAfford itself opens NotEnoughDialog when the balance is
    // too small.
    if (!Wallet().CanAfford(currencyID, price)) return;
    // The lambda outlives this call and holds currencyID as a view. That works because both
    // callers pass a Currency constant, whose text lasts for the whole run.
    Dialogs().OpenWith<AreYouSureDialog>("Are you sure want to buy this exclusive car?",
                                         [=, carID = ExclusiveManager::ins->data.carID] {
                                             ExclusiveManager::ins->Buy(carID, currencyID, price);
                                             Dialogs().Close<ExclusiveDialog>();
                                         });
}

} // namespace rz
