#pragma once

#include "platform/scene/Component.h"
#include "social/clubs/ClubRecords.h"
#include "social/profiles/SocialProfile.h"

namespace rz {

class ClubsDialog;
class Image;
class Label;

// A member of the club that the clubs window shows.
class ClubMemberItemView : public Component {
public:
    SocialProfile profile;
    ClubMemberRole role = ClubMemberRole::MEMBER;

    void Init(const ClubMember& member, ClubsDialog& owner);
    void Tap();

private:
    Ref<Label> nicknameText;
    Ref<Label> roleText;
    Ref<Image> avatarImage;
    Ref<SceneObject> adminMark;
    Ref<SceneObject> ownerMark;
    Ref<SceneObject> memberMark;
    Ref<ClubsDialog> clubsDialog;

    BOOST_DESCRIBE_CLASS(ClubMemberItemView, (Component), (role, Tap), (),
                         (nicknameText, roleText, avatarImage, adminMark, ownerMark, memberMark))
};

// An invitation to the player, or one that the player's club has sent.
class ClubRequestItemView : public Component {
public:
    ClubInvite invite;
    std::string clubName;
    bool incoming = false;
    bool clubManagerRequest = false;
    SocialProfile profile;

    void Init(const ClubInvite& invitation, bool isIncoming, bool fromClub, ClubsDialog& owner);
    void Confirm();
    void Delete();

private:
    Ref<Image> avatarImage;
    Ref<Label> requestText;
    Ref<SceneObject> confirmButton;
    Ref<ClubsDialog> clubsDialog;
    bool _sending = false;

    BOOST_DESCRIBE_CLASS(ClubRequestItemView, (Component), (clubName, incoming, clubManagerRequest, Confirm, Delete),
                         (), (avatarImage, requestText, confirmButton))
};

// A club that the search found.
class SearchClubItemView : public Component {
public:
    std::string clubName;

    void Init(const std::string& name, const std::string& members, ClubsDialog& owner);
    void Open();

private:
    Ref<Label> clubNameText;
    Ref<Label> membersText;
    Ref<ClubsDialog> clubsDialog;

    BOOST_DESCRIBE_CLASS(SearchClubItemView, (Component), (clubName, Open), (), (clubNameText, membersText))
};

// The row after a full page, which asks for the next.
class NextResultsButton : public Component {
public:
    Action action;

    void Tap() {
        if (action) action();
    }

    BOOST_DESCRIBE_CLASS(NextResultsButton, (Component), (Tap), (), ())
};

} // namespace rz
