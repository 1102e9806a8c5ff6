/*
 * Declares the dialog for another player's profile, which combines the social actions on that
 * player with a view of their cars. The nickname is known from the start, the profile only after
 * the server's reply, and the cars come through a separate loader component.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"
#include "social/profiles/SocialProfile.h"

namespace rz {

class CarsLoaderView;
class Image;
class Label;

// Another player's profile and garage. Parameter 0: their nickname.
class SocialProfileDialog : public BasePopUpDialog {
public:
    std::string profileNick;
    // Empty until a profile with an ID arrives; each action tests it before use.
    std::optional<SocialProfile> profile;

    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void AddFriend();
    void RemoveFriend();
    void InviteToClub();
    void RemoveFromClub();
    void OfferToBuy();

private:
    // Runs on the server's reply and is the one place that sets profile.
    void Fill(const SocialProfile& found);

    Ref<Image> avatarImage;
    Ref<Label> nicknameText;
    Ref<Label> clubText;
    Ref<SceneObject> addFriendButton;
    Ref<SceneObject> removeFriendButton;
    Ref<SceneObject> inviteButton;
    Ref<SceneObject> removeFromClubButton;
    Ref<CarsLoaderView> carsLoader;
    Ref<SceneObject> emptyGarage;

    BOOST_DESCRIBE_CLASS(SocialProfileDialog, (BasePopUpDialog),
                         (profileNick, AddFriend, RemoveFriend, InviteToClub, RemoveFromClub, OfferToBuy), (),
                         (avatarImage, nicknameText, clubText, addFriendButton, removeFriendButton, inviteButton,
                          removeFromClubButton, carsLoader, emptyGarage))
};

} // namespace rz
