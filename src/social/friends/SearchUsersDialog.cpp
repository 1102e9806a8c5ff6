/*
 * Fills one list from two sources: a paged search by nickname on the server, and the IDs kept in
 * the settings. Search and NextPage set the offset and then share Send, whose reply goes to
 * ShowResults. Both sources clear the same content object first, so rows of one never mix with
 * rows of the other. A running number decides whether a reply may still touch the list.
 */
#include "social/friends/SearchUsersDialog.h"

#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "social/friends/FriendRows.h"

namespace rz {

RZ_COMPONENT(SearchUsersDialog);

void SearchUsersDialog::OnOpen(const Params&) {
    ShowNote("Type a part of a nickname to find a player.");
}

void SearchUsersDialog::Search() {
    counterResults = 0;
    Send();
}

void SearchUsersDialog::NextPage() {
    // The offset counts rows, not pages: with limitresults at 50, the second page starts at 50 and
    // the third at 100.
    counterResults += limitresults;
    Send();
}

void SearchUsersDialog::Send() {
    // The callback keeps its own copy of the number. If search 1 answers after search 2 was sent,
    // 1 differs from _search and the reply is dropped.
    const int search = ++_search;
    SocialManager::ins->SearchUsersByNick(searchInput->Text(),
                                          Owned(this,
                                                [this, search](const Json& reply) {
                                                    if (search == _search) ShowResults(reply);
                                                }),
                                          counterResults);
}

void SearchUsersDialog::ShowResults(const Json& reply) {
    TransformEx::Clear(content);
    const Json::Array& rows = *reply.Items();
    for (const Json& row : rows) {
        Clone(resultTemplate, content).Init(row["Nick"].Text().value_or(""), row["Avatar"].Text().value_or(""), *this);
    }
    // A full page may have a successor, so a row for the next page is added. With exactly 50
    // matches that next page comes back empty, and the offset of 50 then selects "No more
    // players."
    if (static_cast<int>(rows.size()) == limitresults) {
        SearchNickItemView& next = Clone(nextResultsTemplate, content);
        next.nextResults = true;
        next.Init("", "", *this);
    }
    if (rows.empty()) {
        ShowNote(counterResults > 0 ? "No more players." : "Nobody has a nickname like that.");
    } else {
        emptyNote->SetActive(false);
    }
}

void SearchUsersDialog::LoadRecentlyPlayedWith() {
    // No request is sent here, but the number still moves on, so that the reply to a pending
    // search cannot replace this list.
    ++_search;
    TransformEx::Clear(content);
    const std::vector<std::string> recent = Settings().RecentlyPlayedWith.Get();
    for (const std::string& id : recent) {
        Log::Info("Recently player : {}", id);
        Clone(friendTemplate, content).Init(id, *this);
    }
    if (recent.empty()) {
        ShowNote("Players you meet in online rooms are listed here.");
    } else {
        emptyNote->SetActive(false);
    }
}

void SearchUsersDialog::ShowNote(const char* text) {
    emptyNote->SetActive(true);
    emptyText->SetTranslated(text);
}

} // namespace rz
