/*
 * Fills and runs the rows of the clubs window: members, invitations and found clubs. Init copies
 * the record and keeps the window that owns the row; for members and invitations it also asks for
 * a profile, whose answer fills in the name and picture later. Taps lead back to that window, to a
 * profile or to the member editor. An answered invitation first changes the lists held by
 * SocialManager, and then has the window redraw from them.
 */
#include "social/clubs/ClubRows.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"
#include "social/clubs/ClubEditors.h"
#include "social/clubs/ClubsDialog.h"

namespace rz {

RZ_COMPONENT(ClubMemberItemView);
RZ_COMPONENT(ClubRequestItemView);
RZ_COMPONENT(SearchClubItemView);
RZ_COMPONENT(NextResultsButton);

void ClubMemberItemView::Init(const ClubMember& member, ClubsDialog& owner) {
    // Only the id is known yet. Tap needs it at once, to recognise the player's own row and to
    // name the member to the editor.
    profile.PlayerID = member.PlayerID;
    role = member.Role;
    clubsDialog = owner;
    roleText->SetTranslated(boost::describe::enum_to_string(role, ""));
    // An EDITOR gets the admin's mark, so only the role text tells the two apart.
    adminMark->SetActive(role == ClubMemberRole::ADMIN || role == ClubMemberRole::EDITOR);
    ownerMark->SetActive(role == ClubMemberRole::OWNER);
    memberMark->SetActive(role == ClubMemberRole::MEMBER);
    nicknameText->SetText("");
    SocialManager::ins->GetSocialProfile(member.PlayerID, Owned(this, [this](const SocialProfile& found) {
                                             // Replaces the whole record, with the id that Init
                                             // put there.
                                             profile = found;
                                             nicknameText->SetText(found.Nick);
                                             avatarImage->SetTexture(SocialManager::GetAvatarByID(found.Avatar));
                                         }));
}

void ClubMemberItemView::Tap() {
    const SocialManager& account = *SocialManager::ins;
    // The player's own row does nothing, so managers cannot open the editor on themselves here.
    if (profile.PlayerID == SocialManager::PlayerID() || !clubsDialog) return;
    // Only a manager looking at the player's own club gets the editor; a manager who looks at
    // another club gets the member's profile, as everyone else does. The editor needs no nickname,
    // so this comes before the check for one.
    if (clubsDialog->isMyClubOpened && account.CanIManageClubMembers()) {
        return Dialogs().Open<ClubMemberEditDialog>(true, {}, {ClubMember{profile.PlayerID, role}, clubsDialog});
    }
    // An empty nickname mostly means that the profile has not arrived, and without it there is
    // nothing to open.
    if (profile.Nick.empty()) return;
    SocialManager::ins->OpenSocialProfile(profile.Nick);
    clubsDialog->Close();
}

void ClubRequestItemView::Init(const ClubInvite& invitation, bool isIncoming, bool fromClub, ClubsDialog& owner) {
    invite = invitation;
    clubName = invitation.ClubName;
    incoming = isIncoming;
    clubManagerRequest = fromClub;
    clubsDialog = owner;
    // An invitation that the club sent can only be taken back, not confirmed.
    confirmButton->SetActive(incoming);
    requestText->SetText("");
    // The club's own rows name whom it invited, the player's rows who invited them.
    const std::string shown = clubManagerRequest ? invite.PlayerID : invite.InviterID;
    SocialManager::ins->GetSocialProfile(shown, Owned(this, [this](const SocialProfile& found) {
                                             profile = found;
                                             avatarImage->SetTexture(found.GetSpriteAvatar());
                                             // Both names go into phrases with rich text tags, so
                                             // markup inside a name must not be read as part of
                                             // them.
                                             const std::string nick = RichText::Escape(found.Nick);
                                             const std::string club = RichText::Escape(clubName);
                                             if (clubManagerRequest) {
                                                 requestText->SetTranslated(
                                                     "You sent <b>{0}</b> invitation to join the "
                                                     "<color=#FFF078FF>{1}</color>  club ",
                                                     nick, club);
                                             } else {
                                                 requestText->SetTranslated(
                                                     "<b>{0}</b> invites you to join <color=#FFF078FF>{1}</color> club",
                                                     nick, club);
                                             }
                                         }));
}

// A player can be in one club only. With "A" as the current club, an invitation to "A" stops at
// the first check and one to "B" at the second; only a player without a club gets as far as the
// request.
void ClubRequestItemView::Confirm() {
    const std::string& current = SocialManager::ins->playerClub;
    if (current == clubName) return UIManager::ins->ShowErrorMessage("You are already a member of this club");
    if (!current.empty()) {
        return UIManager::ins->ShowErrorMessage(
            Translate("Before joining {0} club you have to leave current {1} club", clubName, current));
    }
    if (_sending) return;
    _sending = true;
    // The answer outlives this row, which a fresh list of invitations may replace meanwhile.
    PhpRequest("ConfirmClubRequest")
        .WithTokenAndNickname()
        .WithEscapedBody(
            {{"MyPlayerID", invite.InviterID}, {"OtherPlayerID", SocialManager::PlayerID()}, {"ClubName", clubName}})
        .WhenSuccess([club = clubName, window = clubsDialog] {
            UIManager::ins->ShowSuccesMessage("Сongratulations on joining the club");
            // The club and the role are set before the window is told, because InvitationAnswered
            // works out its buttons and its list from them.
            SocialManager::ins->playerClub = club;
            SocialManager::ins->myClubRole = ClubMemberRole::MEMBER;
            // Drops every invitation to the club just joined, whoever sent it; those to other
            // clubs stay in the list.
            std::erase_if(SocialManager::ins->incomingClubRequestsPlayer,
                          [&](const ClubInvite& other) { return other.ClubName == club; });
            UIManager::ins->Changed();
            if (window) window->InvitationAnswered();
        })
        .WhenError([self = Ref<ClubRequestItemView>(*this)] {
            // The row may have been replaced by now, and then there is no flag left to clear.
            if (self) self->_sending = false;
        })
        .Execute(SocialManager::ins);
}

// Serves both sides: the player declines an invitation, or a manager takes one back. The request
// names the club and the one invited, so only the choice of that player differs.
void ClubRequestItemView::Delete() {
    if (_sending) return;
    _sending = true;
    Log::Info("DeleteRequest{} ---  ", clubName);
    // A manager takes back the invitation of the player who was invited.
    const std::string invited = clubManagerRequest ? invite.PlayerID : SocialManager::PlayerID();
    PhpRequest("DeleteClubInvite")
        .WithTokenAndNickname()
        .WithEscapedBody({{"OtherPlayerID", invited}, {"ClubName", clubName}})
        .WhenSuccess([answered = invite, fromClub = clubManagerRequest, window = clubsDialog] {
            // The list must be the one that the row was built from, or the row would come back at
            // the next redraw. The values are captured as copies, since the row itself may be
            // gone.
            auto& list = fromClub ? SocialManager::ins->outgoingClubRequestsAdmin
                                  : SocialManager::ins->incomingClubRequestsPlayer;
            std::erase_if(list, [&](const ClubInvite& other) {
                // The inviter is left out, as in the request: if two managers invited the same
                // player to this club, both entries go.
                return other.ClubName == answered.ClubName && other.PlayerID == answered.PlayerID;
            });
            if (window) window->InvitationAnswered();
        })
        .WhenError([self = Ref<ClubRequestItemView>(*this)] {
            if (self) self->_sending = false;
        })
        .Execute(SocialManager::ins);
}

void SearchClubItemView::Init(const std::string& name, const std::string& members, ClubsDialog& owner) {
    clubName = name;
    clubsDialog = owner;
    clubNameText->SetText(name);
    membersText->SetText(members);
}

void SearchClubItemView::Open() {
    // A row that was never filled has neither window nor name, and a tap on it does nothing.
    if (clubsDialog && !clubName.empty()) clubsDialog->OpenClubWindow(clubName);
}

} // namespace rz
