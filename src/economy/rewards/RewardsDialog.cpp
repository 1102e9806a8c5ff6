/*
 * Shows the rewards of the selected event and pays them through WinRewardsPanel::Pay. Payment can
 * start from GiveRewards, the back button or the closing of the dialog; the first sets isRewarded,
 * which makes the others do nothing.
 */
#include "economy/rewards/RewardsDialog.h"

#include "economy/rewards/WinRewardsPanel.h"
#include "modes/events/GameEventsManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(RewardsDialog);

void RewardsDialog::OnOpen(const Params&) {
    if (rewardedVideoButton) rewardedVideoButton->SetActive(false);
    rewardPanel->UpdateUI(GameEventsManager::ins->selectedEvent.rewards, false);
}

void RewardsDialog::GiveRewards() {
    WinRewardsPanel::Pay(GameEventsManager::ins->selectedEvent.rewards, isMultiReward, isRewarded);
}

void RewardsDialog::BackButtonActions() {
    GiveRewards();
    BasePopUpDialog::BackButtonActions();
}

// Also when something else closes it, as leaving for the garage does.
void RewardsDialog::OnDialogClose() {
    GiveRewards();
}

} // namespace rz
