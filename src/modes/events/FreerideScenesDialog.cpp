/*
 * Takes the player's choice of location and acts on the game type: a lone ride loads at once,
 * while an online one just closes the window and leaves the start to the lobby.
 */
#include "modes/events/FreerideScenesDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/navigation/INavigationManager.h"
#include "app/navigation/LoadingScreen.h"
#include "modes/events/GameEventsManager.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr int comfortableMegabytes = 1700;

} // namespace

RZ_COMPONENT(FreerideScenesDialog);

void FreerideScenesDialog::OnOpen(const Params&) {
    // The warning shows below 1700 megabytes; exactly 1700 does not bring it up.
    warningMemoryPanel->SetActive(Device::SystemMemoryMegabytes() < comfortableMegabytes);
}

void FreerideScenesDialog::Selectlocation(const std::string& id) {
    GameEventsManager& events = *GameEventsManager::ins;
    // Stored before navigating, as the route below does not name the location.
    events.selectedLocation.locationID = id;
    if (events.currentGameType == GameTypes::FREE_RIDE) {
        events.isOnline = false;
        LoadingScreen::ins->Show();
        Navigation().To("FreerideHolder").Go();
        Dialogs().CloseAllDialogs();
    } else if (events.currentGameType == GameTypes::ONLINE_FREERIDE) {
        events.isOnline = true;
        Close();
    }
}

} // namespace rz
