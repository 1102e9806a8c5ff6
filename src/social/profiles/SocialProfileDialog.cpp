/*
 * Shows another player's profile, found by nickname, with the actions the viewer may take on it.
 * OnOpen blanks the dialog and asks for the profile; Fill stores it, picks the buttons and starts
 * loading the garage. The actions return early until the profile is there. Friend actions ask for
 * confirmation first, and a removal from the friends or the club closes the dialog after the
 * server has agreed.
 */
#include "social/profiles/SocialProfileDialog.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"
#include "social/profiles/CarsLoaderView.h"
#include "social/profiles/UserProfileDialog.h"
#include "social/trading/PurchaseCarOfferDialog.h"

namespace rz {

RZ_COMPONENT(SocialProfileDialog);

void SocialProfileDialog::OnOpen(const Params& param) {
    // Everything is blank or hidden until the reply, so that no button can be pressed for a player
    // who is not known yet.
    nicknameText->SetText("");
    clubText->SetText("");
    for (const Ref<SceneObject>& button : {addFriendButton, removeFriendButton, inviteButton, removeFromClubButton})
        button->SetActive(false);
    emptyGarage->SetActive(false);
    // Subscribed before Fill calls LoadCars, which raises the event once its tiles are built. The
    // note for an empty garage thus waits for a real answer.
    carsLoader->Loaded.Subscribe(this, [this] { emptyGarage->SetActive(carsLoader->IsEmpty()); });
    profileNick = param.GetText(0);
    // Paired with the call in OnDialogClose; without that one the cover would stay on after
    // closing.
    UserProfileDialog::Covered(true);
    SocialManager::ins->GetSocialProfileByNick(profileNick,
                                               Owned(this, [this](const SocialProfile& found) { Fill(found); }));
}

void SocialProfileDialog::OnDialogClose() {
    UserProfileDialog::Covered(false);
}

void SocialProfileDialog::Fill(const SocialProfile& found) {
    // A profile without an ID means there is nobody to show: profile stays unset and the actions
    // do nothing.
    if (found.PlayerID.empty()) return;
    profile = found;
    const SocialManager& account = *SocialManager::ins;
    avatarImage->SetTexture(found.GetSpriteAvatar());
    nicknameText->SetText(found.Nick);
    if (found.Club.empty()) {
        clubText->SetTranslated("NOT IN THE CLUB");
    } else {
        clubText->SetText(found.Club);
    }
    const bool isFriend = account.isMyFriend(found.PlayerID);
    removeFriendButton->SetActive(isFriend);
    addFriendButton->SetActive(!isFriend);
    // The viewer must have a club as well. Otherwise, with both clubs empty, "" == "" would offer
    // to remove a player from no club at all.
    const bool manager = account.CanIManageClubMembers() && !account.playerClub.empty();
    inviteButton->SetActive(manager && found.Club != account.playerClub);
    removeFromClubButton->SetActive(manager && found.Club == account.playerClub);
    carsLoader->LoadCars(found.PlayerID);
}

void SocialProfileDialog::AddFriend() {
    if (!profile) return;
    // The nickname goes inside bold tags, so it is escaped to keep its own characters from being
    // read as markup.
    Dialogs().OpenWith<AreYouSureDialog>(
        Translate("Do you really want to add <b>{0}</b> to your friends?", RichText::Escape(profileNick)),
        Owned(this, [this] {
            Log::Info("Send friend request");
            // Hidden before sending, so that a second tap does not send the request twice.
            addFriendButton->SetActive(false);
            SocialManager::ins->SendFriendRequest(
                profile->PlayerID, [] { UIManager::ins->ShowSuccesMessage(" Friend request successfully sent."); });
        }));
}

void SocialProfileDialog::RemoveFriend() {
    if (!profile) return;
    Dialogs().OpenWith<AreYouSureDialog>(
        Translate("Do you really want to remove your friend <b>{0}</b> ?", RichText::Escape(profileNick)),
        Owned(this, [this] {
            Log::Info("remove  friend ");
            removeFriendButton->SetActive(false);
            const std::string id = profile->PlayerID;
            // Only once the server agrees is the friend gone.
            SocialManager::ins->RemoveFriend(id, [id, nick = profileNick, self = Ref<SocialProfileDialog>(*this)] {
                std::erase(SocialManager::ins->gameFriends, id);
                UIManager::ins->ShowSuccesMessage(Translate("Friend <b>{0}</b> removed.", RichText::Escape(nick)));
                if (self) self->Close();
            });
        }));
}

void SocialProfileDialog::InviteToClub() {
    const SocialManager& account = *SocialManager::ins;
    if (!profile || !account.CanIManageClubMembers()) return;
    inviteButton->SetActive(false);
    // Executed on behalf of SocialManager and not of this dialog, and the success callback
    // captures nothing, so it needs no part of the dialog.
    PhpRequest("SendClubInvite")
        .WithTokenAndNickname()
        .WithEscapedBody({{"MyPlayerID", SocialManager::PlayerID()},
                          {"OtherPlayerID", profile->PlayerID},
                          {"ClubName", account.playerClub}})
        .WhenSuccess([] { UIManager::ins->ShowSuccesMessage("Invite sent"); })
        .Execute(SocialManager::ins);
}

void SocialProfileDialog::RemoveFromClub() {
    if (!profile || !SocialManager::ins->CanIManageClubMembers()) return;
    removeFromClubButton->SetActive(false);
    // As with a friend's removal, the nickname is copied and the dialog tested, since the reply
    // may find it closed.
    SocialManager::ins->RemoveMemberFromClub(profile->PlayerID, [nick = profile->Nick,
                                                                 self = Ref<SocialProfileDialog>(*this)] {
        UIManager::ins->ShowSuccesMessage(Translate("Member <b>{0}</b> removed from club.", RichText::Escape(nick)));
        if (self) self->Close();
    });
}

void SocialProfileDialog::OfferToBuy() {
    // The loader holds no car between a selection and its reply, so an offer can only name the car
    // whose record has arrived.
    if (!profile || !carsLoader->selectedCardata) return;
    // Profile and car are handed over before Close, while this dialog still holds them.
    Dialogs().Open<PurchaseCarOfferDialog>(true, {}, {*profile, *carsLoader->selectedCardata});
    Close();
}

} // namespace rz
