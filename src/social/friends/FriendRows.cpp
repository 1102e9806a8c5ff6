/*
 * Runs the rows for friends, friend requests and found players. Init ties a row to its data and to
 * the dialog that holds it; rows that know only a player id then ask SocialManager for the
 * nickname and avatar and fill themselves in when it answers. An answered request is first taken
 * out of SocialManager's shared lists, and then its row is destroyed and the dialog's notes are
 * brought up to date.
 */
#include "social/friends/FriendRows.h"

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"
#include "social/friends/GameFriendsDialog.h"
#include "social/friends/SearchUsersDialog.h"

namespace rz {

RZ_COMPONENT(GameFriendSrollItemView);
RZ_COMPONENT(FriendsRequestItemView);
RZ_COMPONENT(SearchNickItemView);

void GameFriendSrollItemView::Init(const std::string& playerID, BaseDialog& owner) {
    profile.PlayerID = playerID;
    dialog = owner;
    nicknameText->SetText("");
    SocialManager::ins->GetSocialProfile(playerID, Owned(this, [this](const SocialProfile& found) {
                                             profile = found;
                                             nicknameText->SetText(found.Nick);
                                             avatarImage->SetTexture(SocialManager::GetAvatarByID(found.Avatar));
                                         }));
}

void GameFriendSrollItemView::Open() {
    // Profiles open by nickname, so a tap before one is known does nothing and leaves the dialog
    // open.
    if (profile.Nick.empty()) return;
    SocialManager::ins->OpenSocialProfile(profile.Nick);
    if (dialog) dialog->Close();
}

void FriendsRequestItemView::Init(bool isIncoming, const std::string& otherID, BaseDialog& owner) {
    incoming = isIncoming;
    playerID = otherID;
    dialog = owner;
    confirmButton->SetActive(incoming);
    // Sets the wording for the direction at once; the reply calls it again when the nickname is
    // known.
    ShowText();
    SocialManager::ins->GetSocialDataByID(playerID, Owned(this, [this](const Json& reply) {
                                              // A field that the reply lacks keeps its earlier
                                              // value.
                                              if (const auto text = reply["Nick"].Text()) nick = *text;
                                              if (const auto text = reply["Avatar"].Text()) avatar = *text;
                                              avatarImage->SetTexture(SocialManager::GetAvatarByID(avatar));
                                              ShowText();
                                          }));
}

void FriendsRequestItemView::ShowText() {
    // The sentence carries bold tags, so markup inside a nickname is escaped to show as plain
    // text.
    const std::string name = RichText::Escape(nick);
    if (incoming) {
        requestText->SetTranslated("<b>{0}</b> wants to add you as a friend", name);
    } else {
        requestText->SetTranslated("You sent a friend request to <b>{0}</b>", name);
    }
}

void FriendsRequestItemView::OpenProfile() {
    if (nick.empty()) return;
    if (dialog) dialog->Close();
    SocialManager::ins->OpenSocialProfile(nick);
}

void FriendsRequestItemView::Confirm() {
    // Confirm and Delete share this flag, so a second tap or the opposite answer is dropped while
    // a request runs. An error clears it for another try; success removes the row instead.
    if (_sending) return;
    _sending = true;
    Log::Info("confirm Request{} ---  {}", SocialManager::PlayerID(), playerID);
    PhpRequest("ConfirmFriendRequest")
        .WithTokenAndNickname()
        .WithEscapedBody({{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", playerID}})
        .WhenSuccess([this] {
            UIManager::ins->ShowMessage("You have successfully added a new friend to your friend list.");
            // Must come before Gone, whose ShowEmptyNotes reads the lists: if this was the last
            // request, both are empty by then and the note appears.
            std::erase(SocialManager::ins->incomingRequests, playerID);
            Gone();
        })
        .WhenError([this] { _sending = false; })
        .Execute(this);
}

void FriendsRequestItemView::Gone() {
    Destroy(Object());
    // The profile's count of requests follows.
    UIManager::ins->Changed();
    // The row knows its owner only as a BaseDialog; for another kind of dialog, or none, the cast
    // gives null and the notes are left alone.
    if (auto* friends = dynamic_cast<GameFriendsDialog*>(dialog.Get())) friends->ShowEmptyNotes();
}

void FriendsRequestItemView::Delete() {
    if (_sending) return;
    _sending = true;
    // The direction picks the backend action here and, on success, the list that loses the id.
    PhpRequest(incoming ? "RemoveMyFriendRequest" : "RemoveFriendRequest")
        .WithTokenAndNickname()
        .WithEscapedBody({{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", playerID}})
        .WhenSuccess([this] {
            std::erase(incoming ? SocialManager::ins->incomingRequests : SocialManager::ins->outgoingRequests,
                       playerID);
            Gone();
        })
        .WhenError([this] { _sending = false; })
        .Execute(this);
}

void SearchNickItemView::Init(const std::string& nickname, const std::string& avatarID, SearchUsersDialog& owner) {
    nick = nickname;
    dialog = owner;
    if (nicknameText) nicknameText->SetText(nickname);
    if (avatarImage) avatarImage->SetTexture(SocialManager::GetAvatarByID(avatarID));
}

void SearchNickItemView::Tap() {
    // The next-page row stands for no player, so it only turns the page and keeps the dialog open.
    if (nextResults) return dialog->NextPage();
    SocialManager::ins->OpenSocialProfile(nick);
    dialog->Close();
}

} // namespace rz
