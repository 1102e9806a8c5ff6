#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;

// The player's own profile, over the showroom: the picture, the names, and the way to friends, clubs and trades.
class UserProfileDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;
    void BackButtonActions() override;
    void OnDialogClose() override;

    // A window that keeps to the same edge hides the profile while it is open.
    static void Covered(bool covered);

    void ChangeAvatar();
    void OpenFriends();
    void OpenNetworkFriends();
    void OpenSearch();
    void OpenClubs();
    void OpenCarDeals();
    void ChangeNick();

private:
    void ShowFriendRequests();
    void LoadClubRole();
    void LoadGameFriends();

    Ref<Label> nicknameText;
    Ref<Label> clubText;
    Ref<Image> avatarImage;
    Ref<SceneObject> requestsCheckmark;
    Ref<Label> requestsCount;
    Ref<SceneObject> tradingCover;

    BOOST_DESCRIBE_CLASS(UserProfileDialog, (BaseDialog),
                         (ChangeAvatar, OpenFriends, OpenNetworkFriends, OpenSearch, OpenClubs, OpenCarDeals,
                          ChangeNick),
                         (), (nicknameText, clubText, avatarImage, requestsCheckmark, requestsCount, tradingCover))
};

} // namespace rz
