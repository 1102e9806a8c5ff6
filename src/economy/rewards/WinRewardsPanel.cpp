/*
 * Writes an event's rewards into the rows of a panel and pays them into the wallet. The two are
 * independent: UpdateUI touches only the rows, and Pay is static and needs no panel.
 */
#include "economy/rewards/WinRewardsPanel.h"

#include <algorithm>

#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(RewardViewItem);
RZ_COMPONENT(WinRewardsPanel);

void WinRewardsPanel::UpdateUI(const std::vector<EventReward>& rewards, bool multiplyReward) {
    const auto rows = Object().GetComponentsInChildren<RewardViewItem>();
    for (const EventReward& reward : rewards) {
        const auto row = std::ranges::find(rows, reward.itemID, [](const auto& item) { return item->itemID; });
        if (row == rows.end()) {
            Log::Info("No row shows a reward of {}", reward.amount);
            continue;
        }
        // Keeps the text in step with GiveReward, which does not double respect: doubled, 50 gold
        // reads 100 and 50 respect stays 50.
        const bool doubled = multiplyReward && reward.itemID != CurrencyItemID::RESPECT;
        (*row)->Object().SetActive(true);
        (*row)->amountText->SetText(std::to_string(doubled ? 2 * reward.amount : reward.amount));
    }
}

void WinRewardsPanel::Pay(const std::vector<EventReward>& rewards, bool doubled, bool& paid) {
    if (paid) return;
    // Set before the loop, so a call that arrives during the payment pays nothing.
    paid = true;
    for (const EventReward& reward : rewards) Wallet().GiveReward(reward.itemID, reward.amount, doubled);
}

} // namespace rz
