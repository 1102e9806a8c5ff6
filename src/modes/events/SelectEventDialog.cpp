/*
 * Leads from the garage into the modes by opening the dialogs that prepare them, or by going
 * straight to the scene. Dancing and both kinds of hopping put the map over their own dialog, so
 * that the location is chosen first. Online hopping needs a connection, a login and a found
 * opponent before this dialog closes.
 */
#include "modes/events/SelectEventDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/navigation/INavigationManager.h"
#include "backend/account/SocialManager.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/CarManager.h"
#include "modes/dance/DanceSelectControlDialog.h"
#include "modes/events/FreerideScenesDialog.h"
#include "modes/events/GameEventsManager.h"
#include "modes/events/MapDialog.h"
#include "modes/hopping/FindingUserDialog.h"
#include "modes/hopping/HoppingBetDialog.h"
#include "modes/hopping/OnlineHoppingBetDialog.h"
#include "platform/account/SocialNetwork.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Toggle.h"

namespace rz {

RZ_COMPONENT(SelectEventDialog);

void SelectEventDialog::OnOpen(const Params&) {
    GameEventsManager::ins->isOnline = false;
}

void SelectEventDialog::OnDialogClose() {
    MapDialog::HandBackToGarage(*this);
}

void SelectEventDialog::PlayDance() {
    Close();
    Dialogs().Open<DanceSelectControlDialog>();
    // Opened last, so that it lies on top and the control dialog is waiting when it closes.
    Dialogs().Open<MapDialog>();
}

void SelectEventDialog::PlayHopping() {
    Close();
    // Shows the location selected earlier until the map selects its first, which the bet dialog
    // notices on its next frame.
    Dialogs().Open<HoppingBetDialog>();
    Dialogs().Open<MapDialog>();
}

void SelectEventDialog::PlayOnlineHopping() {
    // Until an opponent is found this dialog stays open, so a failed login or search leaves the
    // player here to choose again.
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    if (SocialNetwork::IsLoggedIn()) return FindingUsers();
    SocialManager::ins->FacebookLogin(Owned(this, [this] { FindingUsers(); }));
}

void SelectEventDialog::FindingUsers() {
    // Asks for an opponent with the player's current model when the toggle is on, otherwise with
    // any.
    Dialogs().OpenWith<FindingUserDialog>(theSameCar->IsOn() ? CarManager::ins->currentCarData.carID : "Random",
                                          Action(Owned(this, [this] { StartOnlineHopping(); })));
}

void SelectEventDialog::StartOnlineHopping() {
    Close();
    Dialogs().Open<OnlineHoppingBetDialog>();
    Dialogs().Open<MapDialog>();
}

void SelectEventDialog::PlayFreeRideSingleplayer() {
    GameEventsManager::ins->isOnline = false;
    GameEventsManager::ins->currentGameType = GameTypes::FREE_RIDE;
    Dialogs().Open<FreerideScenesDialog>();
    Close();
}

void SelectEventDialog::PlayFreeRideMultiplayer() {
    // A banned player only has the dialog closed; the mode and the scene stay unchanged.
    if (!SocialManager::ins->gameBan) {
        GameEventsManager::ins->isOnline = true;
        GameEventsManager::ins->currentGameType = GameTypes::ONLINE_FREERIDE;
        Navigation().To("FreerideHolder").Go();
    }
    Close();
}

} // namespace rz
