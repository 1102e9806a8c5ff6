/*
 * Declares a wallet without fields of its own, so Settings remains the single place where the
 * balances are kept.
 */
#pragma once

#include "economy/wallet/ICreditsManager.h"

namespace rz {

class CreditsManager final : public ICreditsManager {
public:
    // The overrides repeat no default arguments; those of ICreditsManager apply to calls made
    // through Wallet().
    void GiveRewardWithDelay(float delay, CurrencyItemID rewardID, int count, bool doubleReward) override;
    void GiveReward(CurrencyItemID rewardID, int count, bool doubleReward) override;
    void GiveCurrency(std::string_view currencyID, int count, const Action& callback) override;
    void TakeCurrency(std::string_view currencyID, int count) override;
    int Gold() const override;
    int Money() const override;
    // Not const, since a refusal may open a dialog.
    bool CanAfford(std::string_view currencyID, int price) override;
};

} // namespace rz
