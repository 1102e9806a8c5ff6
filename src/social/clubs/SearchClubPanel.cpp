/*
 * Asks for clubs that match the typed text and rebuilds the result list from the reply, one page
 * at a time. Search starts over at offset 0, while the row at the end of a full page moves the
 * offset on and sends again. Each request takes a new number, and a reply is shown only while its
 * number is still the latest, so a slow answer cannot replace a newer one.
 */
#include "social/clubs/SearchClubPanel.h"

#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "platform/json/Json.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "social/clubs/ClubRows.h"
#include "social/clubs/ClubsDialog.h"

namespace rz {

RZ_COMPONENT(SearchClubPanel);

void SearchClubPanel::Search() {
    counterResults = 0;
    Send();
}

void SearchClubPanel::Send() {
    const int search = ++_search;
    SocialManager::ins->SearchClub(searchInput->Text(),
                                   Owned(this,
                                         [this, search](const Json& reply) {
                                             if (search == _search) ShowResults(reply);
                                         }),
                                   counterResults);
}

void SearchClubPanel::ShowResults(const Json& reply) {
    TransformEx::Clear(content);
    const Json::Array& rows = *reply.Items();
    for (const Json& row : rows) {
        if (row["ClubName"].IsNull() || row["Members"].IsNull()) continue;
        Clone(resultTemplate, content)
            .Init(row["ClubName"].Text().value_or(""), row["Members"].Text().value_or(""), *clubsDialog);
    }
    // Counted before the skips above: with a limit of 50, a reply of 50 rows gets a next row that
    // sends offset 50. If that page comes back empty, the note reads "No more clubs."
    if (static_cast<int>(rows.size()) == searchlimitresults) {
        Clone(nextTemplate, content).action = Owned(this, [this] {
            counterResults += searchlimitresults;
            Send();
        });
    }
    emptyNote->SetActive(rows.empty());
    emptyText->SetTranslated(counterResults > 0 ? "No more clubs." : "No club has a name like that.");
}

} // namespace rz
