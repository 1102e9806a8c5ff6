/*
 * Asks SocialManager for the player's network friends who are in the game and adds a row for each.
 * A single note serves for waiting, failure and an empty result, with its text changed at each
 * stage. Invitations are a separate request that reports how many were sent.
 */
#include "social/friends/FriendsDialog.h"

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "social/friends/FriendRows.h"

namespace rz {

RZ_COMPONENT(FriendsDialog);

void FriendsDialog::OnOpen(const Params&) {
    emptyText->SetTranslated("Looking for your friends…");
    emptyNote->SetActive(true);
    SocialManager::ins->GetFriendsInGame(
        Owned(this, [this](const std::vector<FBUserModel>& friends) { Show(friends); }), Owned(this, [this] {
            emptyText->SetTranslated(
                "Your friends on the network could not be reached. Check the connection and "
                "try again.");
        }));
}

void FriendsDialog::Show(const std::vector<FBUserModel>& friends) {
    // Rows take a player id, made by putting a prefix before the network id: 42 becomes
    // "Player42".
    for (const FBUserModel& found : friends) Clone(friendTemplate, content).Init("Player" + found.FacebookID, *this);
    // Set even when friends were found, since the next line then hides the note.
    emptyText->SetTranslated("None of your friends on the network plays yet. Invite them!");
    emptyNote->SetActive(friends.empty());
}

// The button waits for the answer, so that one tap sends one invitation.
void FriendsDialog::InviteFriends() {
    inviteButton->SetActive(false);
    SocialManager::ins->Invite(Owned(this, [this](int invited) {
        // Comes before the count is examined, so the button returns for zero invitations too.
        inviteButton->SetActive(true);
        if (invited == 0) {
            return UIManager::ins->ShowMessage(
                "Nobody was invited: every friend of yours on the network has the game.");
        }
        UIManager::ins->ShowSuccesMessage(Translate("Friends invited: {0}", invited));
    }));
}

} // namespace rz
