/*
 * Fills the player's profile from what SocialManager and CarManager already hold, and opens the
 * windows that lead on from it. Opening sends off several requests and then draws at once, without
 * waiting for them. The replies handled here for the club role and the game friends go into
 * SocialManager, not into widgets, while UpdateView copies the held values to the screen. The
 * showroom is switched on at opening and off at closing. Each button first checks the connection
 * and does nothing more if that fails.
 */
#include "social/profiles/UserProfileDialog.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/CarManager.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "garage/scene/GarageLinks.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "social/clubs/ClubsDialog.h"
#include "social/friends/FriendsDialog.h"
#include "social/friends/GameFriendsDialog.h"
#include "social/friends/SearchUsersDialog.h"
#include "social/profiles/ChangeAvatarDialog.h"
#include "social/profiles/NameEditors.h"
#include "social/trading/CarTradingOffersDialog.h"

namespace rz {

RZ_COMPONENT(UserProfileDialog);

void UserProfileDialog::OnOpen(const Params&) {
    Dialogs().CloseAllExcludingThis<UserProfileDialog>();
    if (GarageLinks::ins) GarageLinks::ins->EnableShowRoom(true);
    SocialManager& account = *SocialManager::ins;
    // A new nickname arrives after its window has closed.
    account.OnUpdateNickAndClubData.Subscribe(this, &UserProfileDialog::UpdateView);
    // Until this reply arrives, the UpdateView call below shows the count that was held before
    // opening.
    account.LoadFriendRequests(Owned(this, [this] { ShowFriendRequests(); }));
    account.LoadClubRequests({});
    if (account.CanIManageClubMembers()) account.LoadClubRequestsAdmin({});
    LoadClubRole();
    account.CheckModeratorTools();
    account.CheckBan();
    // The cover is the inverse of the trading state: on hides it, off shows it. UpdateView draws
    // it from the last known state, and this reply then corrects it.
    CarManager::ins->CheckActiveCarTrading(Owned(this, [this](bool on) { tradingCover->SetActive(!on); }));
    UpdateView();
    LoadGameFriends();
}

// Runs at opening, on the nickname event and as the callback given to the avatar and clubs
// windows, so it has to work with whatever is held at that moment and be repeatable.
void UserProfileDialog::UpdateView() {
    const SocialManager& account = *SocialManager::ins;
    ShowFriendRequests();
    tradingCover->SetActive(!CarManager::ins->isActiveCarTrade);
    nicknameText->SetText(account.playerNick);
    avatarImage->SetTexture(SocialManager::GetAvatarByID(account.myAvatar));
    // An empty name means no club. Only the fixed phrase goes through translation; a club's own
    // name is shown as it is written.
    if (account.playerClub.empty()) {
        clubText->SetTranslated("NOT IN THE CLUB");
    } else {
        clubText->SetText(account.playerClub);
    }
}

// Called by UpdateView and again when the requests arrive. Both widgets are optional. With 3
// requests the mark shows beside "3"; with none the mark is hidden and the text becomes "0".
void UserProfileDialog::ShowFriendRequests() {
    const size_t count = SocialManager::ins->incomingRequests.size();
    if (requestsCheckmark) requestsCheckmark->SetActive(count > 0);
    if (requestsCount) requestsCount->SetText(std::to_string(count));
}

// The request runs under SocialManager and its callback touches no field of the dialog, so the
// answer can be stored whether or not the profile is still open.
void UserProfileDialog::LoadClubRole() {
    PhpRequest("GetMyClubRole")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"PlayerID", SocialManager::ins->playerID}, {"ClubName", SocialManager::ins->playerClub}})
        .WhenSuccess([](const Json& reply) {
            const auto role = reply.Integer();
            // The number is checked before the cast, because the enum would accept a value that
            // names no role. A missing or out-of-range number leaves the earlier role standing.
            // EDITOR is the upper bound, so a role added after it would be refused until this
            // check is moved.
            if (!role || *role < 0 || *role > static_cast<int>(ClubMemberRole::EDITOR)) return;
            SocialManager::ins->myClubRole = static_cast<ClubMemberRole>(*role);
            Log::Info("My club role: {}", boost::describe::enum_to_string(SocialManager::ins->myClubRole, ""));
        })
        .Execute(SocialManager::ins);
}

void UserProfileDialog::LoadGameFriends() {
    PhpRequest<std::vector<std::string>>("GetGameFriends")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"playerID", SocialManager::ins->playerID}})
        .WhenSuccess([asked = SocialManager::ins->playerID](const std::optional<std::vector<std::string>>& friends) {
            // The player's ID is captured when asking and compared here, so that a list for one
            // account is not stored under another after a switch. An unreadable reply keeps the
            // old list, while a readable empty one replaces it.
            if (friends && asked == SocialManager::ins->playerID) SocialManager::ins->gameFriends = *friends;
        })
        .Execute(SocialManager::ins);
}

void UserProfileDialog::BackButtonActions() {
    Close();
    Dialogs().Open<GarageSelectCarDialog>();
}

// Undoes the showroom switch made in OnOpen.
void UserProfileDialog::OnDialogClose() {
    if (GarageLinks::ins) GarageLinks::ins->EnableShowRoom(false);
}

// Static, so a covering window needs no reference to the profile; the open one is looked up, and
// without one the call does nothing. Each call with true needs a later one with false to bring the
// profile back.
void UserProfileDialog::Covered(bool covered) {
    const Ref<UserProfileDialog> profile = Dialogs().GetOpenedDialog<UserProfileDialog>();
    if (!profile) return;
    if (covered) {
        profile->Hide(false);
    } else {
        profile->Show(false);
    }
}

void UserProfileDialog::ChangeAvatar() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<ChangeAvatarDialog>(true, Owned(this, [this] { UpdateView(); }));
}

void UserProfileDialog::OpenFriends() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<GameFriendsDialog>(true);
}

void UserProfileDialog::OpenNetworkFriends() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<FriendsDialog>(true);
}

void UserProfileDialog::OpenSearch() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<SearchUsersDialog>(true);
}

void UserProfileDialog::OpenClubs() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    // UpdateView is handed over because the player's club can change there, which would leave the
    // club line out of date.
    Dialogs().Open<ClubsDialog>(true, Owned(this, [this] { UpdateView(); }));
}

void UserProfileDialog::OpenCarDeals() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<CarTradingOffersDialog>(false);
}

void UserProfileDialog::ChangeNick() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    PhpRequest("CheckLastChangeNicknameDate")
        .Repeatable()
        .WithTokenAndNickname()
        .WhenSuccess([](const Json& reply) {
            // A reply without a readable flag ends here, with neither the editor nor an error
            // shown.
            const auto canChange = reply["canChange"].Flag();
            if (!canChange) return;
            if (*canChange) return Dialogs().Open<ChangeNicknameDialog>();
            const auto hours = reply["hours"].Integer();
            // The hours are preferred: 5 gives "You can change your nickname again in 5 h."
            // Without them the server's own message is shown, or an empty text if it sent none.
            UIManager::ins->ShowErrorMessage(hours ? Translate("You can change your nickname again in {0} h.", *hours)
                                                   : reply["message"].Text().value_or(""));
        })
        .Execute(this);
}

} // namespace rz
