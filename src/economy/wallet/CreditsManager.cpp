/*
 * Reads and changes the balances kept in Settings. Currencies named by text are resolved by
 * BalanceOf, while GiveReward sorts the kinds of reward by a switch and hands experience to
 * GameManager. Changes to a balance go through Add, and the methods that give or take end in
 * Refresh, so the interface follows.
 */
#include "economy/wallet/CreditsManager.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/locators/ManagerLocator.h"
#include "app/utilities/Mat.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/RestoredSave.h"
#include "economy/wallet/NotEnoughDialog.h"
#include "platform/core/Log.h"
#include "platform/scene/Routine.h"

namespace rz {
namespace {

// Null for an id that is neither gold nor money; callers test for it before use.
Setting<int>* BalanceOf(std::string_view currencyID) {
    if (currencyID == Currency::Gold) return &Settings().Gold;
    return currencyID == Currency::Money ? &Settings().Money : nullptr;
}

// Saturates instead of wrapping: 2147483000 plus 1000 stops at 2147483647.
void Add(Setting<int>& balance, long long amount) {
    balance.Set(Mat::SaturatingAdd(balance.Get(), amount));
}

void Refresh() {
    if (UIManager::ins) UIManager::ins->Changed();
}

} // namespace

ICreditsManager& Wallet() {
    return ManagerLocator::Get<ICreditsManager>();
}

void CreditsManager::GiveRewardWithDelay(float delay, CurrencyItemID rewardID, int count, bool doubleReward) {
    CallAfter(this, delay, [=, this] { GiveReward(rewardID, count, doubleReward); });
}

void CreditsManager::GiveReward(CurrencyItemID rewardID, int count, bool doubleReward) {
    const int amount = Mat::SaturatingAdd(count, doubleReward ? count : 0);
    switch (rewardID) {
        case CurrencyItemID::GOLD_CURRENCY_ITEM_ID: Add(Settings().Gold, amount); break;
        case CurrencyItemID::MONEY_CURRENCY_ITEM_ID: Add(Settings().Money, amount); break;
        case CurrencyItemID::EXPERIENCE: GameManager::ins->GiveExperience(amount); break;
        // Takes count, not amount, so 10 with doubling gives 20 gold but 10 respect.
        case CurrencyItemID::RESPECT: Add(Settings().Respect, count); break;
        default: break;
    }
    Refresh();
}

void CreditsManager::GiveCurrency(std::string_view currencyID, int count, const Action& callback) {
    if (Setting<int>* balance = BalanceOf(currencyID)) {
        Add(*balance, count);
        // Runs only for a known currency, once the new balance is set and before the interface
        // refreshes.
        if (callback) callback();
    }
    Refresh();
}

void CreditsManager::TakeCurrency(std::string_view currencyID, int count) {
    if (Setting<int>* balance = BalanceOf(currencyID)) {
        // 50 and -50 both take 50. The count is widened to long long first, so even the smallest
        // int has a positive counterpart.
        const long long amount = std::llabs(count);
        Add(*balance, -amount);
        Log::Info("{} : </color> -<color=red>{}</color>",
                  currencyID == Currency::Gold ? "<color=yellow>GOLD" : "<color=green>MONEY", amount);
    }
    Refresh();
}

int CreditsManager::Gold() const {
    return Settings().Gold.Get();
}

int CreditsManager::Money() const {
    return Settings().Money.Get();
}

// A refusal because of a restored backup returns without opening NotEnoughDialog, and a gold price
// of zero or less skips that test.
bool CreditsManager::CanAfford(std::string_view currencyID, int price) {
    // A restored backup's gold may be held by the server for its offers.
    if (currencyID == Currency::Gold && price > 0 && !RestoredSave::Allows()) return false;
    const Setting<int>* balance = BalanceOf(currencyID);
    // A balance equal to the price is enough. An unknown currency has no balance and is refused
    // even at a price of zero.
    if (balance && balance->Get() >= price) return true;
    Dialogs().OpenWith<NotEnoughDialog>(currencyID);
    return false;
}

} // namespace rz
