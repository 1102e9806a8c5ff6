/*
 * Brings up the services that the rest of the game looks up, and a second later does the work of a
 * first start. Initialize keeps the windows' parent and this object across scenes, registers the
 * dialogs and managers, and schedules Delayed. Delayed then opens the terms if they are not yet
 * accepted, gives the starting balance once, reports damaged files that were set aside, and
 * removes this object.
 */
#include "app/MainBootstrapper.h"

#include "app/GameManager.h"
#include "app/dialogs/DialogManager.h"
#include "app/locators/AssistantLocator.h"
#include "app/locators/ManagerLocator.h"
#include "app/locators/ResourceLocator.h"
#include "app/menu/SequrityTermsDialog.h"
#include "app/navigation/LoadingView.h"
#include "app/navigation/NavigationManager.h"
#include "app/start/SetAsideNotice.h"
#include "data/settings/SettingsAssistant.h"
#include "data/settings/SettingsManager.h"
#include "economy/wallet/CreditsManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr int startingMoney = 38000;
constexpr int startingGold = 350;

// clang-format off
constexpr std::string_view dialogNames[] = {
    "LoadingView", "SelectLanguageDialog", "MainMenuDialog", "GarageSelectCarDialog", "SettingsDialog",
    "TopPanelDialog", "BuyRimsDialog", "CarShopDialog", "MessageDialog", "TextAndImageDialog", "NotEnoughDialog",
    "GetCurrencyMarketDialog", "TuningDialog", "PaintCarDialog", "TuningDetailsDialog", "ShopDialog",
    "AddNewDecalDialog", "EditDecalDialog", "DecalsDialog", "AreYouSureDialog", "GameplayControlDialog",
    "GameplayPauseDialog", "MusicPlayerDialog", "GameplayDanceDialog", "WinDialog", "GameplayHoppingDialog",
    "HoppingBetDialog", "PromocodesDialog", "MapDialog", "SelectEventDialog", "DanceSelectControlDialog",
    "UserProfileDialog", "PhotoDialog", "GameplayRepeatorDialog", "GameOverRepeatorDialog", "RewardsDialog",
    "OnlineHoppingBetDialog", "FindingUserDialog", "OldVersionDialog", "NoInternetConnectionDialog", "SelectGiftDialog",
    "RateUsDialog", "LevelUpDialog", "ExclusiveDialog", "AudioSettingsDialog", "GraphicsSettingsDialog",
    "FriendsDialog", "CloudDataDialog", "RateCarDialog", "SelectMusicCategoryDialog", "SelectMusicManuallyDialog",
    "LobbyDialog", "ControlSettingsDialog", "SequrityTermsDialog", "EnterPasswordDialog", "MyCarsDialog",
    "SelectRegionDialog", "MultiDecalsDialog", "AccessoriesDialog", "AccessoriesEditDialog", "AddAccessoriesDialog",
    "EngineSoundDialog", "RimsEditDialog", "RimsDialog", "SellCarDialog", "SuspensionSettingsDialog", "CreditsDialog",
    "SubmitRimsDialog", "MoveButtonsDialog", "SuccesOrErrorDialog", "ChangeNicknameDialog", "SocialProfileDialog",
    "SearchUsersDialog", "GameFriendsDialog", "ChangeAvatarDialog", "CreateClubDialog", "ClubsDialog",
    "ClubMemberEditDialog", "ChangeClubDescriptionDialog", "PurchaseCarOfferDialog", "CarTradingOffersDialog",
    "MessageWithBalanceDialog", "FreerideScenesDialog", "CloneProjectsDialog", "AccessoriesGroupEditDialog",
    "KickReasonDialog", "AccessoriesGroupsDialog", "SubmitAccessoriesGroupDialog", "SaveAcsGroupDialog",
    "LocalBackupsDialog", "AreYouSureDialogTriple", "SendEmailDialog", "KeyMappingDialog", "LogInDialog",
    "AchievementsDialog", "StorePurchaseDialog", "MusicFileDialog",
};
// clang-format on

void GiveStartingBalance() {
    // The balances are zeroed first, so that the player ends with exactly the starting sums if the
    // wallet adds them unchanged. The flag is cleared in the same transaction as the gifts, which
    // ties the two together: a later start sees it and gives nothing more.
    Settings().Transact([] {
        Settings().Gold.Set(0);
        Settings().Money.Set(0);
        Settings().Respect.Set(0);
        Wallet().GiveCurrency(Currency::Money, startingMoney);
        Wallet().GiveCurrency(Currency::Gold, startingGold);
        Settings().IsFirstRun.Set(false);
    });
}

} // namespace

RZ_COMPONENT(MainBootstrapper);

// Input is blocked for as long as the loading view exists and is active; without a view it is
// free.
bool MainBootstrapper::blockAllInput() {
    return LoadingView::ins && LoadingView::ins->IsActiveAndEnabled();
}

// The span points at a constant array that lasts for the whole run, so callers may keep it.
std::span<const std::string_view> MainBootstrapper::DialogNames() {
    return dialogNames;
}

void MainBootstrapper::RegisterServices(Ref<SceneObject> dialogsParent) {
    // Each name is both the key and the file name: "MapDialog" is found at
    // "Prefabs/Dialogs/MapDialog". A new dialog therefore needs an entry in the list that matches
    // its prefab.
    for (const std::string_view name : dialogNames) {
        ResourceLocator::Register(std::string(name), fmt::format("Prefabs/Dialogs/{}", name));
    }
    ManagerLocator::RegisterManager<ISettingsManager>(std::make_unique<SettingsManager>(), false);
    AssistantLocator::RegisterAssistant<ISettingsAssistant>(std::make_unique<SettingsAssistant>());
    ManagerLocator::RegisterManager<IDialogManager>(std::make_unique<DialogManager>(dialogsParent), false);
    ManagerLocator::RegisterManager<INavigationManager>(std::make_unique<NavigationManager>(), false);
    ManagerLocator::RegisterManager<ICreditsManager>(std::make_unique<CreditsManager>(), true);
}

void MainBootstrapper::Initialize() {
    // After a later update this scene is loaded again, and the windows of the first pass would have no manager.
    if (const IDialogManager* earlier = ManagerLocator::Find<IDialogManager>()) Destroy(earlier->DialogsParent());
    // The windows hang under this parent and the dialog manager holds on to it, so it has to
    // outlive the scene. This object must last as well, until Delayed has run.
    _dialogsParent->KeepAcrossScenes();
    Object().KeepAcrossScenes();
    RegisterServices(_dialogsParent);
    // The method is named by a string, so renaming Delayed means changing it here too.
    Invoke("Delayed", 1);
}

void MainBootstrapper::Delayed() {
    // The rest of the method uses only the settings, the dialogs and other global objects, none of
    // this object's own fields.
    Destroy(Object());
    // On the very first start the launch time becomes now, so the daily check finds less than a
    // day gone by and offers no bonus yet.
    if (Settings().FirstPrize.Get()) {
        Settings().LastLaunchTime.Set(Calendar::Now());
        Settings().FirstPrize.Set(false);
    }
    if (!Settings().isAcceptedTerms.Get()) Dialogs().Open<SequrityTermsDialog>();
    if (Settings().IsFirstRun.Get()) GiveStartingBalance();
    TellWhatWasSetAside();
    // GameManager must have been created by now, as its instance is used without a check; the
    // delay of a second leaves time for that.
    GameManager::ins->ShowFPS(Settings().isShowingFPS.Get());
}

} // namespace rz
