/*
 * Declares a pop-up dialog with two panels, friends and requests, each with its own row template,
 * content object, tab toggle, canvas group and object for the empty case. A public bool stands
 * beside the two Enable methods and starts on the friends side.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"
#include "platform/scene/Routine.h"

namespace rz {

class CanvasGroup;
class FriendsRequestItemView;
class GameFriendSrollItemView;
class Toggle;

// The player's friends, and on a second tab the requests to and from them.
class GameFriendsDialog : public BasePopUpDialog {
public:
    bool isFriendsEnabled = true;

    void OnOpen(const Params& param) override;
    void RefreshPage();
    void EnableFriendsPanel();
    void EnableRequestsPanel();
    void ShowEmptyNotes();

private:
    Routine FillFriends();
    void BuildRequests();
    void ShowTab();

    Ref<GameFriendSrollItemView> friendTemplate;
    Ref<SceneObject> friendsContent;
    Ref<FriendsRequestItemView> requestTemplate;
    Ref<SceneObject> requestsContent;
    Ref<CanvasGroup> friendsPanel;
    Ref<CanvasGroup> requestsPanel;
    Ref<Toggle> friendsTab;
    Ref<Toggle> requestsTab;
    Ref<SceneObject> noFriends;
    Ref<SceneObject> noRequests;
    Ref<SceneObject> loading;

    // Boost.Describe knows only the names in these lists, so a member added to the class stays out
    // of the description until it is listed here too.
    BOOST_DESCRIBE_CLASS(GameFriendsDialog, (BasePopUpDialog),
                         (isFriendsEnabled, RefreshPage, EnableFriendsPanel, EnableRequestsPanel), (),
                         (friendTemplate, friendsContent, requestTemplate, requestsContent, friendsPanel, requestsPanel,
                          friendsTab, requestsTab, noFriends, noRequests, loading))
};

} // namespace rz
