#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class GameFriendSrollItemView;
class Json;
class Label;
class SearchNickItemView;
class TextField;

// Finds players by nickname a page at a time, and lists those met recently in rooms.
class SearchUsersDialog : public BasePopUpDialog {
public:
    int limitresults = 50;
    int counterResults = 0;

    void OnOpen(const Params& param) override;
    void Search();
    void NextPage();
    void LoadRecentlyPlayedWith();

private:
    void Send();
    void ShowResults(const Json& reply);
    void ShowNote(const char* text);

    Ref<TextField> searchInput;
    Ref<SceneObject> content;
    Ref<SearchNickItemView> resultTemplate;
    Ref<SearchNickItemView> nextResultsTemplate;
    Ref<GameFriendSrollItemView> friendTemplate;
    Ref<SceneObject> emptyNote;
    Ref<Label> emptyText;
    // Counts the searches, so that only the last one's answer is shown.
    int _search = 0;

    BOOST_DESCRIBE_CLASS(SearchUsersDialog, (BasePopUpDialog),
                         (limitresults, counterResults, Search, NextPage, LoadRecentlyPlayedWith), (),
                         (searchInput, content, resultTemplate, nextResultsTemplate, friendTemplate, emptyNote,
                          emptyText))
};

} // namespace rz
