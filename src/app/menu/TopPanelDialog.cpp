/*
 * Fills the bar from the settings, the game manager and the social manager. OnOpen subscribes to
 * two events and then runs each refresh once by hand, so the bar is right before the first event
 * arrives. Balances, level and button state come through UpdateView, the nickname and club through
 * UpdateUserData, and the account name and picture through UpdateSocialInfo. The buttons open
 * other windows, with connection and login checked first where needed.
 */
#include "app/menu/TopPanelDialog.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/SettingsDialog.h"
#include "app/utilities/Digits.h"
#include "backend/account/PlayerModel.h"
#include "backend/account/SocialManager.h"
#include "backend/connectivity/InternetConnection.h"
#include "backend/pictures/WWWTextureLoader.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/market/GetCurrencyMarketDialog.h"
#include "economy/offers/ExclusiveDialog.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "platform/account/SocialNetwork.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "social/profiles/UserProfileDialog.h"

namespace rz {

RZ_COMPONENT(TopPanelDialog);

void TopPanelDialog::OnOpen(const Params&) {
    isForseEnabled = true;
    // The social manager may be absent here, and then only its event is skipped.
    if (SocialManager::ins)
        SocialManager::ins->OnUpdateNickAndClubData.Subscribe(this, &TopPanelDialog::UpdateUserData);
    UIManager::ins->AnySocialChanged.Subscribe(this, &TopPanelDialog::UpdateSocialInfo);
    UpdateUserData();
    UpdateView();
    UpdateSocialInfo();
}

void TopPanelDialog::UpdateView() {
    // The settings and profile buttons work only while the car selection is open and the map is
    // not. The windows are looked up by name, so renaming either class means changing the text
    // here.
    ProfileAndSettingsButtonInteractable(Dialogs().DialogIsOpened("GarageSelectCarDialog") &&
                                         !Dialogs().DialogIsOpened("MapDialog"));
    _money->SetText(Digits::Pattern(Settings().Money.Get()));
    _gold->SetText(Digits::Pattern(Settings().Gold.Get()));
    _levelText->SetTranslated("LEVEL {0}", GameManager::ins->GetCurrentLevel());
    ExpView();
}

// Shows the progress within the current level, not the total. With 100 for the previous level, 300
// for the next and 150 earned, the bar stands at (150 - 100) / (300 - 100) = 0.25.
void TopPanelDialog::ExpView() {
    const auto previous = static_cast<float>(GameManager::ins->GetPreviousLevelExp());
    const auto next = static_cast<float>(GameManager::ins->GetExpForNextLevel());
    _expSlider->SetValue(InverseLerp(previous, next, static_cast<float>(Settings().Experience.Get())));
}

void TopPanelDialog::UpdateUserData() {
    // Without a login there is no nickname or club to show, so the labels are left alone.
    if (!SocialNetwork::IsLoggedIn()) return;
    nicknameText->SetText(SocialManager::ins->playerNick);
    clubText->SetText(SocialManager::ins->playerClub);
}

void TopPanelDialog::UpdateSocialInfo() {
    const bool loggedIn = SocialNetwork::IsLoggedIn();
    // The account picture is hidden by its alpha, and the default picture takes its place.
    userimageCanvasgroup->alpha = loggedIn ? 1 : 0;
    _fbUserNameText->Object().SetActive(loggedIn);
    _defaultUserImage->SetActive(!loggedIn);
    // The name and the picture's ID are read from the settings only for a player who is logged in.
    if (!loggedIn) return;
    _fbUserNameText->SetText(Settings().FBPlayerData.Get().name);
    // The picture arrives through a callback, so the rest of the bar does not wait for it.
    WWWTextureLoader::ShowAvatar(this, Settings().Facebook_ID.Get(), [this](std::shared_ptr<Texture> picture) {
        _fbUserImage->SetTexture(std::move(picture));
    });
}

// Dims both buttons and stops their touches together, so that a faded button cannot be pressed.
// The settings button fades to 0.4 and the profile to 0.6.
void TopPanelDialog::ProfileAndSettingsButtonInteractable(bool act) {
    settingsButtonCanvasGroup->alpha = act ? 1 : 0.4f;
    profileCanvasGroup->alpha = act ? 1 : 0.6f;
    settingsButtonCanvasGroup->takesTouches = profileCanvasGroup->takesTouches = act;
}

void TopPanelDialog::OpenSettings() {
    Dialogs().Open<SettingsDialog>();
}

// The market is not opened without a connection.
void TopPanelDialog::OpenGetGoldWindow() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<GetCurrencyMarketDialog>(true);
}

// Checks the connection before the login, since logging in needs it too. A player who is not
// logged in gets only the login: no callback is passed, so the profile takes another press.
void TopPanelDialog::OpenUserProfileDialog() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    if (!SocialNetwork::IsLoggedIn()) return SocialManager::ins->FacebookLogin();
    // The car selection closes before the profile opens, so the two do not overlap.
    Dialogs().Close<GarageSelectCarDialog>();
    Dialogs().Open<UserProfileDialog>(true);
}

// Opens with neither a connection check nor a login check.
void TopPanelDialog::OpenExclusiveDialog() {
    Dialogs().Open<ExclusiveDialog>();
}

} // namespace rz
