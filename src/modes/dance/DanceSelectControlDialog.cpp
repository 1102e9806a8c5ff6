/*
 * Records which dance the player picked and leads on to the choice of music. Each button passes
 * its own control to Select, which writes it into the selected event, where the gameplay dialog
 * later reads it.
 */
#include "modes/dance/DanceSelectControlDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "audio/music/SelectMusicCategoryDialog.h"
#include "modes/events/GameEventsManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(DanceSelectControlDialog);

void DanceSelectControlDialog::SelectClassicDance() {
    Select(static_cast<int>(DanceControl::CLASSIC));
}

void DanceSelectControlDialog::SelectShowDance() {
    Select(static_cast<int>(DanceControl::SHOW));
}

void DanceSelectControlDialog::SelectSimpleMode() {
    Select(static_cast<int>(DanceControl::SIMPLE));
}

void DanceSelectControlDialog::SelectRenewalDance() {
    Select(static_cast<int>(DanceControl::RENEWAL));
}

void DanceSelectControlDialog::Select(int control) {
    // Stored before the next window opens, so the choice is already in place for whatever follows.
    GameEventsManager::ins->selectedEvent.danceControll = static_cast<DanceControl>(control);
    Dialogs().Open<SelectMusicCategoryDialog>();
    Close();
}

} // namespace rz
