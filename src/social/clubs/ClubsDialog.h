#pragma once

#include "app/dialogs/BaseDialog.h"
#include "social/clubs/ClubRecords.h"

namespace rz {

class ClubMemberItemView;
class ClubRequestItemView;
class Label;
class SearchClubPanel;
class Toggle;

// Which tab the clubs window shows; OTHER_CLUB is a club opened by name.
BOOST_DEFINE_ENUM_CLASS(ClubDialogCategory, CLUB, SEARCH, REQUESTS, OTHER_CLUB);

// The player's club, the search for others, and the invitations. What it offers follows the player's role, and the
// server checks it again.
class ClubsDialog : public BasePopUpDialog {
public:
    ClubDialogCategory category = ClubDialogCategory::SEARCH;
    std::string openedClubName;
    std::vector<ClubMember> LoadedClubMembers;
    std::string currentClubDescription;
    bool isMyClubOpened = false;
    bool isOwner = false;
    bool isAdmin = false;
    bool isMember = false;

    void OnOpen(const Params& param) override;
    void MyClub();
    void SearchClubs();
    void ClubRequests();
    void OpenClubWindow(const std::string& clubName);
    void ReloadClub();
    void CreateClub();
    void RemoveClub();
    void LeaveClub();
    void EditClubDescription();
    // After an invitation was accepted or declined: the rows follow, and the server is asked again.
    void InvitationAnswered();

private:
    void UpdateTabs();
    void UpdateButtons();
    void ShowRequestBadge();
    void ReloadRequests();
    void BuildRequests();
    void ShowNoRequests();

    Ref<SceneObject> editDescriptionButton;
    Ref<SceneObject> removeClubButton;
    Ref<SceneObject> leaveClubButton;
    Ref<Toggle> clubTab;
    Ref<Toggle> searchTab;
    Ref<Toggle> requestsTab;
    Ref<SceneObject> clubPanel;
    Ref<SceneObject> searchPanel;
    Ref<SceneObject> requestsPanel;
    Ref<SceneObject> requestCountPanel;
    Ref<Label> requestCountText;
    Ref<ClubMemberItemView> memberTemplate;
    Ref<SceneObject> membersContent;
    Ref<ClubRequestItemView> requestTemplate;
    Ref<SceneObject> requestsContent;
    Ref<SceneObject> noRequests;
    Ref<SceneObject> noClub;
    Ref<SceneObject> clubView;
    Ref<Label> descriptionText;
    Ref<Label> clubNameText;
    Ref<SearchClubPanel> searchClubPanel;
    // Counts the openings, so that a late reply does not fill another club.
    int _opening = 0;
    // The invitations that the rows show, each with whether the club sent it.
    std::vector<std::pair<ClubInvite, bool>> _shownRequests;

    BOOST_DESCRIBE_CLASS(ClubsDialog, (BasePopUpDialog),
                         (category, openedClubName, currentClubDescription, isMyClubOpened, isOwner, isAdmin, isMember,
                          MyClub, SearchClubs, ClubRequests, OpenClubWindow, CreateClub, RemoveClub, LeaveClub,
                          EditClubDescription),
                         (),
                         (editDescriptionButton, removeClubButton, leaveClubButton, clubTab, searchTab, requestsTab,
                          clubPanel, searchPanel, requestsPanel, requestCountPanel, requestCountText, memberTemplate,
                          membersContent, requestTemplate, requestsContent, noRequests, noClub, clubView,
                          descriptionText, clubNameText, searchClubPanel))
};

} // namespace rz
