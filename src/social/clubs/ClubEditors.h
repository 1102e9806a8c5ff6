/*
 * Declares the pop-ups that edit a club member and a club's description; both hold the edited
 * value in a public field, fill it in OnOpen, and describe their handlers and widgets to Boost so
 * that they can be found by name.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"
#include "social/clubs/ClubRecords.h"
#include "social/profiles/SocialProfile.h"

namespace rz {

class ClubsDialog;
class Image;
class Label;

// A manager's view of one member. Parameters: 0 the ClubMember, 1 the clubs window.
class ClubMemberEditDialog : public BasePopUpDialog {
public:
    ClubMember member;
    // Empty until the backend answers, so whatever needs the nickname checks it first.
    std::optional<SocialProfile> profile;

    void OnOpen(const Params& param) override;
    void SetAdmin();
    void SetMember();
    void RemoveFromClub();
    void OpenSocialProfile();

private:
    void SetRole(ClubMemberRole role);
    void ShowRole();

    // May be null, when the opener passed no window; then nothing is reloaded or closed with the
    // dialog.
    Ref<ClubsDialog> clubsDialog;
    Ref<Image> avatarImage;
    Ref<Label> nicknameText;
    Ref<SceneObject> adminMark;
    Ref<SceneObject> memberMark;
    bool _sending = false;

    BOOST_DESCRIBE_CLASS(ClubMemberEditDialog, (BasePopUpDialog),
                         (SetAdmin, SetMember, RemoveFromClub, OpenSocialProfile), (),
                         (avatarImage, nicknameText, adminMark, memberMark))
};

// Parameter 0: the description as it stands.
class ChangeClubDescriptionDialog : public BasePopUpDialog {
public:
    int charactersLimit = 500;
    // Follows each edit of the field, and is what SendChanges sends.
    std::string description;

    void OnOpen(const Params& param) override;
    void OnChangeText(const std::string& text);
    void SendChanges();

private:
    void ShowCount();

    Ref<class TextField> input;
    Ref<Label> previewText;
    Ref<Label> counterText;
    bool _sending = false;

    BOOST_DESCRIBE_CLASS(ChangeClubDescriptionDialog, (BasePopUpDialog),
                         (charactersLimit, description, OnChangeText, SendChanges), (),
                         (input, previewText, counterText))
};

} // namespace rz
