/*
 * Holds the state of the paged club search: the offset that Search resets and the next-page row
 * advances, and the number that ties a reply to its request.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class ClubsDialog;
class Json;
class Label;
class NextResultsButton;
class SearchClubItemView;
class TextField;

// The clubs window's search, a page at a time.
class SearchClubPanel : public Component {
public:
    // A reply with exactly this many rows counts as a full page and gets a next row.
    int searchlimitresults = 50;
    int counterResults = 0;
    Ref<ClubsDialog> clubsDialog;

    void Search();

private:
    void Send();
    void ShowResults(const Json& reply);

    Ref<TextField> searchInput;
    Ref<SceneObject> content;
    Ref<SearchClubItemView> resultTemplate;
    Ref<NextResultsButton> nextTemplate;
    Ref<SceneObject> emptyNote;
    Ref<Label> emptyText;
    int _search = 0;

    BOOST_DESCRIBE_CLASS(SearchClubPanel, (Component), (searchlimitresults, counterResults, Search), (),
                         (searchInput, content, resultTemplate, nextTemplate, emptyNote, emptyText))
};

} // namespace rz
