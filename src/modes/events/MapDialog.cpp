/*
 * Fills the map with one card for each location and keeps the player's choice in
 * GameEventsManager, where the dialog lying underneath reads it. A card passes its press back to
 * PlayLocation, which stores the location and closes the map. The garage camera is disabled on
 * opening and enabled again on closing.
 */
#include "modes/events/MapDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/menu/TopPanelDialog.h"
#include "modes/cameras/MainCameraController.h"
#include "modes/events/GameEventsManager.h"
#include "modes/events/MapDialogLocationItem.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(MapDialog);

void MapDialog::OnOpen(const Params&) {
    GameEventsManager& events = *GameEventsManager::ins;
    for (const LocationData& location : events.locationsdata) {
        const auto item = Instantiate(prefabLocationItem, locationsContent).GetComponent<MapDialogLocationItem>();
        item->locationData = location;
        item->mapDialog = this;
        // The card draws from locationData, so this comes after the assignment.
        item->UpdateView();
    }
    if (const auto topPanel = Dialogs().GetOpenedDialog<TopPanelDialog>()) topPanel->UpdateView();
    if (MainCameraController::ins) MainCameraController::ins->DisableCamera(this);
    // With an empty list, at() throws here.
    events.selectedLocation = events.locationsdata.at(0);
}

void MapDialog::OnDialogClose() {
    HandBackToGarage(*this);
}

void MapDialog::HandBackToGarage(BaseDialog& dialog) {
    if (MainCameraController::ins) MainCameraController::ins->EnableCamera(dialog);
    if (const auto topPanel = Dialogs().GetOpenedDialog<TopPanelDialog>()) {
        topPanel->ProfileAndSettingsButtonInteractable(true);
    }
}

void MapDialog::PlayLocation(const LocationData& locationData, bool isOpened) {
    // A refused location leaves both the selection and the open map as they were.
    if (locationData.locationID.empty() || !isOpened) return;
    GameEventsManager::ins->selectedLocation = locationData;
    Close();
}

} // namespace rz
