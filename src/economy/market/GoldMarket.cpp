/*
 * Ties the store's events to the game. A request for confirmation opens StorePurchaseDialog with
 * the product's id; a confirmed purchase runs CompletePurchase, which goes through the product's
 * rewards and then raises purchaseSucceeded. The store has to be set before OnCreate, which
 * subscribes to it.
 */
#include "economy/market/GoldMarket.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "economy/gifts/Prizes.h"
#include "economy/market/GetCurrencyMarketDialog.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"

namespace rz {

RZ_COMPONENT(GoldMarket);

void GoldMarket::OnCreate() {
    // A second instance must not get past this line: with two subscribed, each purchase would be
    // granted twice.
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    store->confirmationNeeded.Subscribe(
        this, [](const StoreProduct& product) { Dialogs().OpenWith<StorePurchaseDialog>(product.id); });
    store->purchaseConfirmed.Subscribe(this, [this](const std::string& id) { CompletePurchase(id, true); });
}

void GoldMarket::CompletePurchase(const std::string& productID, bool notify) {
    const StoreProduct* product = store->Find(productID);
    // An unknown id grants nothing and raises no event.
    if (!product) return;
    Log::Info("{} {}", product->consumable ? "Consumable" : "NonConsumable",
              product->rewards.empty() ? 0 : product->rewards.front().amount);
    for (const StoreReward& reward : product->rewards) {
        // A reward may name another product of the store. It goes to Prizes as gold only if that
        // product is found and consumable; otherwise the loop passes over it.
        const StoreProduct* linked = reward.type == ExchangeType::VirtualProduct ? store->Find(reward.id) : nullptr;
        if (reward.type == ExchangeType::VirtualCurrency) {
            Wallet().GiveCurrency(Currency::Gold, reward.amount);
            UIManager::ins->QueueMessage(
                Translate("Congratulation you have received <color=yellow>{0}</color> Gold coins. Thanks for support "
                          "the game it will help us to make our future projects better!!!",
                          reward.amount),
                GetCurrencyMarketDialog::GetProductIcon(productID));
        } else if (linked && linked->consumable) {
            Log::Info("amount : {}", reward.amount);
            Prizes::Give(CurrencyItemID::GOLD_CURRENCY_ITEM_ID, {}, reward.amount);
        }
    }
    // Comes after the loop, so the rewards have been handed out by the time a listener runs.
    if (notify) store->purchaseSucceeded.Raise(productID);
}

} // namespace rz
