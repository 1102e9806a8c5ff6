/*
 * Runs the clubs window, with its panels for a club, the search and the invitations. The tab
 * methods set `category`, which UpdateTabs turns into visible panels; `openedClubName` names the
 * club on show, and UpdateButtons compares it with the player's own club to choose the buttons.
 * Members and invitations are loaded through SocialManager, whose club name, role and lists are
 * shared with the rows and the editors. Changes are therefore made there first, and the window is
 * redrawn from them.
 */
#include "social/clubs/ClubsDialog.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "social/clubs/ClubEditors.h"
#include "social/clubs/ClubRows.h"
#include "social/clubs/SearchClubPanel.h"
#include "social/profiles/NameEditors.h"

namespace rz {

RZ_COMPONENT(ClubsDialog);

void ClubsDialog::OnOpen(const Params&) {
    category = ClubDialogCategory::SEARCH;
    searchClubPanel->clubsDialog = *this;
    UpdateTabs();
    UpdateButtons();
    ShowRequestBadge();
    ShowNoRequests();
}

void ClubsDialog::ShowRequestBadge() {
    // Counts the invitations to the player only, not those that the club has sent; at zero the
    // badge is hidden.
    const size_t count = SocialManager::ins->incomingClubRequestsPlayer.size();
    requestCountPanel->SetActive(count > 0);
    requestCountText->SetText(std::to_string(count));
}

void ClubsDialog::UpdateTabs() {
    // The player's club and any other share one panel.
    const bool club = category == ClubDialogCategory::CLUB || category == ClubDialogCategory::OTHER_CLUB;
    // The player's club keeps its tab lit even when it was opened by name, from the search for
    // instance. This reads `isMyClubOpened`, so UpdateButtons has to run before UpdateTabs.
    clubTab->SetOnWithoutNotify(category == ClubDialogCategory::CLUB ||
                                (category == ClubDialogCategory::OTHER_CLUB && isMyClubOpened));
    clubPanel->SetActive(club);
    searchTab->SetOnWithoutNotify(category == ClubDialogCategory::SEARCH);
    searchPanel->SetActive(category == ClubDialogCategory::SEARCH);
    requestsTab->SetOnWithoutNotify(category == ClubDialogCategory::REQUESTS);
    requestsPanel->SetActive(category == ClubDialogCategory::REQUESTS);
}

void ClubsDialog::MyClub() {
    category = ClubDialogCategory::CLUB;
    const std::string& club = SocialManager::ins->playerClub;
    noClub->SetActive(club.empty());
    clubView->SetActive(!club.empty());
    // Cleared so that UpdateButtons hides every button if the player has no club.
    openedClubName.clear();
    UpdateButtons();
    if (!club.empty()) {
        clubNameText->SetText(club);
        // This turns the category into OTHER_CLUB; the club tab stays lit because the opened name
        // is the player's own. Without a club the category stays CLUB, and the panel shows the
        // `noClub` view.
        OpenClubWindow(club);
    }
    UpdateTabs();
}

void ClubsDialog::SearchClubs() {
    category = ClubDialogCategory::SEARCH;
    UpdateTabs();
}

void ClubsDialog::OpenClubWindow(const std::string& clubName) {
    category = ClubDialogCategory::OTHER_CLUB;
    openedClubName = clubName;
    noClub->SetActive(false);
    clubView->SetActive(true);
    clubNameText->SetText(clubName);
    // What another club's rows said must not stand under this name.
    LoadedClubMembers.clear();
    descriptionText->SetText("");
    TransformEx::Clear(membersContent);
    UpdateButtons();
    UpdateTabs();
    ReloadClub();
}

void ClubsDialog::ReloadClub() {
    // Each load takes a number, and only the answer to the latest is drawn. If club A's load takes
    // 4 and club B's then takes 5, a late answer for A finds that 4 is not 5 and is dropped, so
    // A's members never appear under B's name.
    const int opening = ++_opening;
    SocialManager::ins->LoadClubData(openedClubName, Owned(this, [this, opening](const std::vector<ClubMember>& members,
                                                                                 const std::string& description) {
                                         if (opening != _opening) return;
                                         LoadedClubMembers = members;
                                         currentClubDescription = description;
                                         if (description.empty()) {
                                             descriptionText->SetTranslated("This club has no description yet.");
                                         } else {
                                             descriptionText->SetText(description);
                                         }
                                         // The editors call ReloadClub without going through
                                         // OpenClubWindow, so the old rows are still there and
                                         // would be doubled.
                                         TransformEx::Clear(membersContent);
                                         UpdateButtons();
                                         for (const ClubMember& member : members)
                                             Clone(memberTemplate, membersContent).Init(member, *this);
                                     }));
}

void ClubsDialog::UpdateButtons() {
    const SocialManager& account = *SocialManager::ins;
    const bool opened = !openedClubName.empty();
    isMyClubOpened = opened && openedClubName == account.playerClub;
    // The role is the one in the player's own club, whichever club is open. An owner of A who
    // looks at B has `isOwner` true and `isMyClubOpened` false, so a button that acts on the club
    // must test both.
    isOwner = opened && account.myClubRole == ClubMemberRole::OWNER;
    isAdmin = opened && account.myClubRole == ClubMemberRole::ADMIN;
    isMember = opened && account.myClubRole == ClubMemberRole::MEMBER;
    removeClubButton->SetActive(isOwner && isMyClubOpened);
    // An owner is not offered to leave, but to remove the club.
    leaveClubButton->SetActive(isMyClubOpened && (isAdmin || isMember));
    editDescriptionButton->SetActive(isOwner && isMyClubOpened);
}

void ClubsDialog::CreateClub() {
    const std::string& club = SocialManager::ins->playerClub;
    if (!club.empty())
        return UIManager::ins->ShowErrorMessage(
            Translate("Before creating club you have to leave current {0} club", club));
    Dialogs().Open<CreateClubDialog>(false, Owned(this, [this] {
                                         // The name was empty when the dialog opened, so a name
                                         // here means that a club was made or joined meanwhile;
                                         // otherwise the window stays as it was.
                                         if (!SocialManager::ins->playerClub.empty()) MyClub();
                                     }));
}

void ClubsDialog::RemoveClub() {
    Dialogs().OpenWith<AreYouSureDialog>(
        "Are you sure want to remove club and expel all club members?", Owned(this, [this] {
            // Hidden at once, so that a second tap finds nothing to press while the request runs.
            removeClubButton->SetActive(false);
            PhpRequest("RemoveClub")
                .WithTokenAndNickname()
                .WithEscapedBody(
                    {{"PlayerID", SocialManager::PlayerID()}, {"ClubName", SocialManager::ins->playerClub}})
                .WhenSuccess([self = Ref<ClubsDialog>(*this)] {
                    UIManager::ins->ShowErrorMessage("Club removed.");
                    // The empty name is what marks a player without a club; the role falls back to
                    // MEMBER only so that no owner's rights remain.
                    SocialManager::ins->playerClub.clear();
                    SocialManager::ins->myClubRole = ClubMemberRole::MEMBER;
                    UIManager::ins->Changed();
                    // The window may have been closed before the answer. The account must change
                    // all the same, so the request runs on SocialManager and only this step needs
                    // the window.
                    if (self) self->Close();
                })
                .Execute(SocialManager::ins);
        }));
}

void ClubsDialog::LeaveClub() {
    Log::Info("LeaveClub{}", SocialManager::ins->playerClub);
    // Unlike RemoveClub, this asks no question first: the tap sends the request.
    leaveClubButton->SetActive(false);
    PhpRequest("LeaveClub")
        .WithTokenAndNickname()
        .WithEscapedBody({{"PlayerID", SocialManager::PlayerID()}, {"ClubName", SocialManager::ins->playerClub}})
        .WhenSuccess([self = Ref<ClubsDialog>(*this)] {
            SocialManager::ins->playerClub.clear();
            SocialManager::ins->myClubRole = ClubMemberRole::MEMBER;
            UIManager::ins->Changed();
            if (self) self->Close();
        })
        .Execute(SocialManager::ins);
}

void ClubsDialog::EditClubDescription() {
    // The text comes from the loaded description and not from the label, which shows a placeholder
    // when there is none. The reload afterwards brings in the saved text.
    Dialogs().Open<ChangeClubDescriptionDialog>(true, Owned(this, [this] { ReloadClub(); }), {currentClubDescription});
}

void ClubsDialog::ClubRequests() {
    category = ClubDialogCategory::REQUESTS;
    UpdateTabs();
    ReloadRequests();
}

void ClubsDialog::ReloadRequests() {
    // Shows at once what is already held, then draws again as the answers come in.
    BuildRequests();
    SocialManager::ins->LoadClubRequests(Owned(this, [this] {
        ShowRequestBadge();
        // Only managers see the club's own invitations, so for others the second load is left out
        // and the list is drawn now.
        if (!SocialManager::ins->CanIManageClubMembers()) return BuildRequests();
        SocialManager::ins->LoadClubRequestsAdmin(Owned(this, [this] { BuildRequests(); }));
    }));
}

// The rows stay while the list does, or a reply that changes nothing would take a row from under a finger.
void ClubsDialog::BuildRequests() {
    const SocialManager& account = *SocialManager::ins;
    // The flag is true for an invitation that the club sent. It is part of the comparison below,
    // so an entry that changes sides counts as a change.
    std::vector<std::pair<ClubInvite, bool>> shown;
    if (account.CanIManageClubMembers()) {
        for (const ClubInvite& invite : account.outgoingClubRequestsAdmin) shown.emplace_back(invite, true);
    }
    for (const ClubInvite& invite : account.incomingClubRequestsPlayer) shown.emplace_back(invite, false);
    // Comes before the early return: on a first, empty list nothing differs from `_shownRequests`,
    // yet the note must still be shown.
    ShowNoRequests();
    if (shown == _shownRequests) return;
    _shownRequests = std::move(shown);
    TransformEx::Clear(requestsContent);
    for (const auto& [invite, fromClub] : _shownRequests)
        Clone(requestTemplate, requestsContent).Init(invite, !fromClub, fromClub, *this);
}

void ClubsDialog::ShowNoRequests() {
    const SocialManager& account = *SocialManager::ins;
    // The club's list counts for managers only, by the same test as in BuildRequests, so that the
    // note and the rows agree.
    noRequests->SetActive(account.incomingClubRequestsPlayer.empty() &&
                          (!account.CanIManageClubMembers() || account.outgoingClubRequestsAdmin.empty()));
}

// The rows call this after they have changed SocialManager's lists, so the answered row goes at
// the first redraw, before the backend replies.
void ClubsDialog::InvitationAnswered() {
    UpdateButtons();
    ShowRequestBadge();
    ReloadRequests();
}

} // namespace rz
