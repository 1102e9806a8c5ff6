/*
 * Fills a friends panel and a requests panel when the window opens, whichever tab is in front.
 * Friends come from a list in SocialManager that a routine checks every second until there are
 * rows, while requests are loaded by a call and rebuilt when it finishes. Both paths end in
 * ShowEmptyNotes, which goes by SocialManager's lists and not by the rows on screen.
 */
#include "social/friends/GameFriendsDialog.h"

#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "social/friends/FriendRows.h"

namespace rz {
namespace {

// Transparency alone would leave a hidden panel taking touches, so those are switched along with
// it.
void ShowPanel(CanvasGroup& panel, bool shown) {
    panel.alpha = shown ? 1 : 0;
    panel.takesTouches = shown;
    panel.interactable = shown;
}

} // namespace

RZ_COMPONENT(GameFriendsDialog);

void GameFriendsDialog::OnOpen(const Params&) {
    noFriends->SetActive(false);
    RefreshPage();
    EnableFriendsPanel();
}

void GameFriendsDialog::RefreshPage() {
    noRequests->SetActive(false);
    SocialManager::ins->LoadFriendRequests(Owned(this, [this] { BuildRequests(); }));
    // Ends a filling that is still under way, so that two routines do not add the same friends.
    StopRoutines(this);
    StartRoutine(this, FillFriends());
}

Routine GameFriendsDialog::FillFriends() {
    // The list comes with the profile window, a moment earlier.
    co_await UnscaledSeconds(1);
    // Existing rows end the loop, so a refresh leaves them as they are. With no friends it keeps
    // checking, which picks up a list that arrives late.
    while (friendsContent->Children().empty()) {
        Log::Info("WaitingLoadFriends ");
        const std::vector<std::string> friends = SocialManager::ins->gameFriends;
        for (const std::string& id : friends) Clone(friendTemplate, friendsContent).Init(id, *this);
        ShowEmptyNotes();
        co_await UnscaledSeconds(1);
    }
}

void GameFriendsDialog::BuildRequests() {
    // Cleared first, so that a repeated load does not double the rows.
    TransformEx::Clear(requestsContent);
    const SocialManager& account = *SocialManager::ins;
    for (const std::string& id : account.incomingRequests)
        Clone(requestTemplate, requestsContent).Init(true, id, *this);
    for (const std::string& id : account.outgoingRequests)
        Clone(requestTemplate, requestsContent).Init(false, id, *this);
    ShowEmptyNotes();
}

void GameFriendsDialog::ShowEmptyNotes() {
    loading->SetActive(false);
    noFriends->SetActive(SocialManager::ins->gameFriends.empty());
    noRequests->SetActive(SocialManager::ins->incomingRequests.empty() && SocialManager::ins->outgoingRequests.empty());
}

void GameFriendsDialog::EnableFriendsPanel() {
    isFriendsEnabled = true;
    ShowTab();
}

void GameFriendsDialog::EnableRequestsPanel() {
    isFriendsEnabled = false;
    ShowTab();
}

void GameFriendsDialog::ShowTab() {
    ShowPanel(*friendsPanel, isFriendsEnabled);
    ShowPanel(*requestsPanel, !isFriendsEnabled);
    // Set without notifying, so that a change made here is not handled like a tap on the tab.
    friendsTab->SetOnWithoutNotify(isFriendsEnabled);
    requestsTab->SetOnWithoutNotify(!isFriendsEnabled);
}

} // namespace rz
