/*
 * Chooses whose picture and name a panel shows: the player, an online opponent, a bot or whatever
 * the caller passes in. Real players go through ShowPlayer, which shows the name at once and the
 * picture when it has loaded; the others go straight to Show.
 */
#include "social/profiles/ProfilePanelView.h"

#include "backend/account/PlayerModel.h"
#include "backend/account/SocialManager.h"
#include "backend/pictures/WWWTextureLoader.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/bots/BotsManager.h"
#include "modes/events/GameEventsManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(ProfilePanelView);

void ProfilePanelView::OnStart() {
    if (updateInAwake) UpdateSocialInfo();
}

void ProfilePanelView::UpdateSocialInfo(std::shared_ptr<Texture> avatar, const std::string& name) {
    const GameEventsManager& events = *GameEventsManager::ins;
    // The previous player's picture is hidden first, so the default image is seen until a new one
    // arrives.
    socialImage->SetEnabled(false);
    // isUser is tested first and so wins over isHoppingOponent if both are set.
    if (isUser && SocialManager::IsLoggedIn()) {
        ShowPlayer(Settings().Facebook_ID.Get(), Settings().FBPlayerData.Get().name);
    } else if (isUser) {
        Show(nullptr, Translate("YOU"));
    } else if (!isHoppingOponent) {
        Show(std::move(avatar), name);
    } else if (events.onlineOpponentData) {
        // Online data takes precedence; a bot is looked up only when there is none.
        ShowPlayer(events.onlineOpponentData->fbid, events.onlineOpponentData->Username);
    } else {
        const BotCustomParams& bot = BotsManager::ins->GetBotInfo(events.hoppingOponentID);
        Show(BotsManager::GetBotAvatar(bot.id), bot.Name);
    }
}

void ProfilePanelView::Show(std::shared_ptr<Texture> avatar, const std::string& name) {
    // A null avatar leaves the default image as it is.
    if (avatar) defaultImage->SetTexture(std::move(avatar));
    if (nameText) nameText->SetText(name);
}

void ProfilePanelView::ShowPlayer(const std::string& socialId, const std::string& name) {
    Show(nullptr, name);
    WWWTextureLoader::ShowAvatar(this, socialId, [this](std::shared_ptr<Texture> picture) {
        socialImage->SetTexture(std::move(picture));
        socialImage->SetEnabled(true);
    });
}

} // namespace rz
