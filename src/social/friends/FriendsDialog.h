#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class GameFriendSrollItemView;
class Label;
struct FBUserModel;

// The player's friends on the social network who play the game, and an invitation for those who do not yet.
class FriendsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void InviteFriends();

private:
    void Show(const std::vector<FBUserModel>& friends);

    Ref<GameFriendSrollItemView> friendTemplate;
    Ref<SceneObject> content;
    Ref<SceneObject> emptyNote;
    Ref<Label> emptyText;
    Ref<SceneObject> inviteButton;

    BOOST_DESCRIBE_CLASS(FriendsDialog, (BasePopUpDialog), (InviteFriends), (),
                         (friendTemplate, content, emptyNote, emptyText, inviteButton))
};

} // namespace rz
