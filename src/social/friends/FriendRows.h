#pragma once

#include "platform/scene/Component.h"
#include "social/profiles/SocialProfile.h"

namespace rz {

class BaseDialog;
class Image;
class Label;
class SearchUsersDialog;

// A friend, or a player met recently. A tap opens the profile and closes the window that holds the row.
class GameFriendSrollItemView : public Component {
public:
    SocialProfile profile;

    void Init(const std::string& playerID, BaseDialog& owner);
    void Open();

private:
    Ref<Label> nicknameText;
    Ref<Image> avatarImage;
    Ref<BaseDialog> dialog;

    BOOST_DESCRIBE_CLASS(GameFriendSrollItemView, (Component), (Open), (), (nicknameText, avatarImage))
};

// A friend request, to the player or from them.
class FriendsRequestItemView : public Component {
public:
    bool incoming = false;
    std::string playerID;
    std::string nick;
    std::string avatar;

    void Init(bool isIncoming, const std::string& otherID, BaseDialog& owner);
    void OpenProfile();
    void Confirm();
    void Delete();

private:
    void ShowText();
    void Gone();

    Ref<Image> avatarImage;
    Ref<Label> requestText;
    Ref<SceneObject> confirmButton;
    Ref<SceneObject> deleteButton;
    Ref<BaseDialog> dialog;
    bool _sending = false;

    BOOST_DESCRIBE_CLASS(FriendsRequestItemView, (Component), (incoming, playerID, nick, OpenProfile, Confirm, Delete),
                         (), (avatarImage, requestText, confirmButton, deleteButton))
};

// A player that the search found, or the row that asks for the next page.
class SearchNickItemView : public Component {
public:
    std::string nick;
    bool nextResults = false;

    void Init(const std::string& nickname, const std::string& avatarID, SearchUsersDialog& owner);
    void Tap();

private:
    Ref<Label> nicknameText;
    Ref<Image> avatarImage;
    Ref<SearchUsersDialog> dialog;

    BOOST_DESCRIBE_CLASS(SearchNickItemView, (Component), (nick, nextResults, Tap), (), (nicknameText, avatarImage))
};

} // namespace rz
