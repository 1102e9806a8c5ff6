#pragma once

#include "app/locators/IManager.h"
#include "economy/wallet/CurrencyItemID.h"
#include "platform/core/Event.h"

namespace rz {

// The wallet, through which gold, money, respect and experience change. It keeps nothing itself: each change is stored
// at once and refreshes the interface. Sums saturate, and an unknown currency changes nothing.
class ICreditsManager : public IManager {
public:
    // The delay is game time, and outlasts whoever asked.
    virtual void GiveRewardWithDelay(float delay, CurrencyItemID rewardID, int count, bool doubleReward = false) = 0;
    // Respect is never doubled.
    virtual void GiveReward(CurrencyItemID rewardID, int count, bool doubleReward = false) = 0;
    virtual void GiveCurrency(std::string_view currencyID, int count, const Action& callback = {}) = 0;
    // Takes the amount whatever its sign, even below zero: ask CanAfford first.
    virtual void TakeCurrency(std::string_view currencyID, int count) = 0;

    virtual int Gold() const = 0;
    virtual int Money() const = 0;
    // When the balance is smaller than the price, opens NotEnoughDialog and says no.
    virtual bool CanAfford(std::string_view currencyID, int price) = 0;
};

// The wallet of this run, from ManagerLocator.
ICreditsManager& Wallet();

} // namespace rz
