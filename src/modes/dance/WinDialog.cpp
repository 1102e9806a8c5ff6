/*
 * Shows how a dance went, adds it to the player's totals and pays its rewards. The score comes in
 * as the opening parameter, but the rewards are read from the selected event, so they must be
 * filled before the window opens.
 */
#include "modes/dance/WinDialog.h"

#include "app/UIManager.h"
#include "audio/music/MusicManager.h"
#include "backend/account/SocialManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/rewards/WinRewardsPanel.h"
#include "modes/events/GameEventsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(WinDialog);

void WinDialog::OnOpen(const Params& param) {
    if (rewardedVideoButton) rewardedVideoButton->SetActive(false);
    // Opened without a result, the window shows a default one.
    danceResult = param.Get<DanceResult>(0).value_or(DanceResult{});
    // The count and the total time change in one transaction, as both describe the same dance.
    Settings().Transact([this] {
        Settings().DanceCount.Set(Settings().DanceCount.Get() + 1);
        Settings().FullDanceTime.Set(Settings().FullDanceTime.Get() + danceResult.playTime);
    });
    scoreText->SetText(std::to_string(danceResult.score));
    resultsDanceHitsText->SetText(fmt::format("{}%", danceResult.percentOfHits));
    resultsDanceAccuracyText->SetText(fmt::format("{}%", danceResult.percentOfAccuracy));
    trackText->SetText(MusicManager::ins->CurrentTrackTitle());
    rewardPanel->UpdateUI(GameEventsManager::ins->selectedEvent.rewards, false);
    shareButton->SetActive(SocialManager::IsLoggedIn());
}

// Once: the button goes while the post is on its way.
void WinDialog::ShareGame() {
    shareButton->SetActive(false);
    SocialManager::ins->ShareGame(danceResult, [] { Log::Info("Shared"); });
}

// Both leaving for the garage and closing the window come here, so isRewarded is passed along for
// Pay to tell a repeat from the first payment.
void WinDialog::GetReward() {
    WinRewardsPanel::Pay(GameEventsManager::ins->selectedEvent.rewards, Reward2x, isRewarded);
}

void WinDialog::OnDialogClose() {
    GetReward();
}

void WinDialog::GoToGarage() {
    GetReward();
    UIManager::ins->GoToGarage();
}

} // namespace rz
