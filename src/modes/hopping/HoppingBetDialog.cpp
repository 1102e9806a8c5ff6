/*
 * Opens the bet dialog for a duel with a bot, draws the bot at random, leaves its id in
 * GameEventsManager and shows its avatar and name.
 */
#include "modes/hopping/HoppingBetDialog.h"

#include "modes/bots/BotsManager.h"
#include "modes/events/GameEventsManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "social/profiles/ProfilePanelView.h"

namespace rz {

RZ_COMPONENT(HoppingBetDialog);

void HoppingBetDialog::OnOpen(const Params& param) {
    // Cleared before the base dialog opens, so that no earlier online rival is still set.
    GameEventsManager::ins->onlineOpponentData.reset();
    BaseBetDialog::OnOpen(param);
    GetRandomOponent();
}

void HoppingBetDialog::GetRandomOponent() {
    const BotCustomParams& bot = BotsManager::ins->GetRandomBotInfo();
    GameEventsManager::ins->hoppingOponentID = bot.id;
    opponentProfileView->UpdateSocialInfo(BotsManager::GetBotAvatar(bot.id), bot.Name);
}

} // namespace rz
