/*
 * Asks the server for an opponent and passes on only one whose car can be built here. A usable
 * reply is stored in GameEventsManager before the caller's action runs; otherwise Fail closes the
 * dialog with a message.
 */
#include "modes/hopping/FindingUserDialog.h"

#include "app/UIManager.h"
#include "backend/client/PhpRequest.h"
#include "modes/events/GameEventsManager.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

// Found out before the stake is taken.
bool IsUsable(const OpponentHoppingData& opponent) {
    const std::optional<CarData>& car = opponent.GarageCarData;
    // The id comes from the server and is used in a template path, so its form is checked before
    // the lookup.
    return car && Text::IsPlainName(car->carID) && Template::Exists("Bundles/Cars/" + car->carID);
}

} // namespace

RZ_COMPONENT(FindingUserDialog);

void FindingUserDialog::OnOpen(const Params& param) {
    const auto take = [this, found = param.GetAction(1)](const std::optional<OpponentHoppingData>& data) {
        // After closing, Fail returns at once, so a late reply shows no message.
        if (IsClosed() || !data || !IsUsable(*data)) return Fail();
        GameEventsManager::ins->onlineOpponentData = data;
        Close();
        found();
    };
    const bool sent = PhpRequest<OpponentHoppingData>("Hopping/FixGetOpponent")
                          .WithTokenAndNickname()
                          .WithBody({{"CarID", param.GetText(0)}})
                          .WhenSuccess(take)
                          .WhenError([this] { Fail(); })
                          .Execute(this);
    if (!sent) Fail();
}

void FindingUserDialog::Fail() {
    // Several failures of one search thus give a single message.
    if (IsClosed()) return;
    Close();
    UIManager::ins->ShowMessage(Translate("Users could not be found"));
}

} // namespace rz
