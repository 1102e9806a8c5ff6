/*
 * Runs two pop-ups for a club's managers: one changes a member's role or removes the member, the
 * other edits the club's description. Each takes what it edits from its opening parameters, sends
 * the change for the player's own club, and closes once that has succeeded. In both, `_sending`
 * keeps a second tap from sending again while an answer is awaited. The member pop-up also has the
 * clubs window reload, so that its rows match the change.
 */
#include "social/clubs/ClubEditors.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/text/RichText.h"
#include "social/clubs/ClubsDialog.h"

namespace rz {

RZ_COMPONENT(ClubMemberEditDialog);
RZ_COMPONENT(ChangeClubDescriptionDialog);

void ClubMemberEditDialog::OnOpen(const Params& param) {
    const auto edited = param.Get<ClubMember>(0);
    // Without a member there is nothing to edit, so the dialog closes before it touches a label or
    // asks for a profile.
    if (!edited) return Close();
    member = *edited;
    clubsDialog = param.Get<Ref<ClubsDialog>>(1).value_or(nullptr);
    ShowRole();
    // Blank until the profile arrives, so that no other name stands beside this member meanwhile.
    nicknameText->SetText("");
    SocialManager::ins->GetSocialProfile(member.PlayerID, Owned(this, [this](const SocialProfile& found) {
                                             Log::Info("Profile debug :{}  {}  {}", found.Nick, found.Avatar,
                                                       found.PlayerID);
                                             profile = found;
                                             avatarImage->SetTexture(found.GetSpriteAvatar());
                                             nicknameText->SetText(found.Nick);
                                         }));
}

// An OWNER or an EDITOR lights neither mark.
void ClubMemberEditDialog::ShowRole() {
    adminMark->SetActive(member.Role == ClubMemberRole::ADMIN);
    memberMark->SetActive(member.Role == ClubMemberRole::MEMBER);
}

void ClubMemberEditDialog::SetAdmin() {
    SetRole(ClubMemberRole::ADMIN);
}

void ClubMemberEditDialog::SetMember() {
    SetRole(ClubMemberRole::MEMBER);
}

// Both role buttons end here. After an error the flag is cleared so that the manager can try
// again; after a success the dialog closes.
void ClubMemberEditDialog::SetRole(ClubMemberRole role) {
    if (_sending) return;
    _sending = true;
    member.Role = role;
    ShowRole();
    PhpRequest("SetupClubMemberRole")
        .WithTokenAndNickname()
        .WithEscapedBody({{"PlayerID", member.PlayerID}, {"Role", role}, {"ClubName", SocialManager::ins->playerClub}})
        .WhenSuccess([this, role] {
            // The enumerator's own name, such as "ADMIN", is the key that gets translated, so
            // renaming one changes the text shown.
            UIManager::ins->ShowSuccesMessage(Translate("Role Changed to : ") +
                                              Translate(boost::describe::enum_to_string(role, "")));
            // Its row shows the new role.
            if (clubsDialog) clubsDialog->ReloadClub();
            Close();
        })
        .WhenError([this] { _sending = false; })
        .Execute(this);
}

void ClubMemberEditDialog::RemoveFromClub() {
    if (_sending) return;
    _sending = true;
    SocialManager::ins->RemoveMemberFromClub(member.PlayerID, Owned(this, [this] {
                                                 // The member can be removed before the profile has
                                                 // arrived; the message then has an empty name. The
                                                 // nickname is escaped because the message holds rich
                                                 // text tags, and markup in a name would be read as
                                                 // more of them.
                                                 const std::string nick = profile ? profile->Nick : "";
                                                 UIManager::ins->ShowSuccesMessage(Translate(
                                                     "Member <b>{0}</b> removed from club.", RichText::Escape(nick)));
                                                 if (clubsDialog) clubsDialog->ReloadClub();
                                                 Close();
                                             }));
}

void ClubMemberEditDialog::OpenSocialProfile() {
    // The profile opens by nickname, which only the loaded profile has, so an earlier tap does
    // nothing.
    if (!profile) return;
    SocialManager::ins->OpenSocialProfile(profile->Nick);
    if (clubsDialog) clubsDialog->Close();
    Close();
}

void ChangeClubDescriptionDialog::OnOpen(const Params& param) {
    description = param.GetText(0);
    // Set without the change event, so the preview and the count are filled by hand below.
    input->SetTextWithoutNotify(description);
    previewText->SetText(description);
    ShowCount();
}

void ChangeClubDescriptionDialog::OnChangeText(const std::string& text) {
    previewText->SetText(text);
    description = text;
    ShowCount();
}

void ChangeClubDescriptionDialog::ShowCount() {
    // Counts the decoded characters, not the bytes of the string, where one letter may take
    // several.
    counterText->SetTranslated("SYMBOLS: {0}/{1}", Text::Decode(description).size(), charactersLimit);
}

void ChangeClubDescriptionDialog::SendChanges() {
    // Trimming serves only this test, which turns away a text of nothing but spaces; what is sent
    // keeps its spaces as typed.
    if (Text::Trim(description).empty()) return UIManager::ins->ShowMessage("Please write something about your club");
    const ClubMemberRole role = SocialManager::ins->myClubRole;
    if (role != ClubMemberRole::OWNER && role != ClubMemberRole::ADMIN)
        return UIManager::ins->ShowErrorMessage("You do not have access to edit description.");
    if (_sending) return;
    _sending = true;
    PhpRequest("ChangeClubDescription")
        .WithTokenAndNickname()
        .WithEscapedBody({{"Description", description}, {"ClubName", SocialManager::ins->playerClub}})
        .WhenSuccess([this] {
            UIManager::ins->ShowSuccesMessage("Club Description changed.");
            Close();
        })
        .WhenError([this] { _sending = false; })
        .Execute(this);
}

} // namespace rz
