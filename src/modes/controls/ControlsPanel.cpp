/*
 * Switches between the hydraulics panels and keeps the bed buttons in step with the last spawned
 * car, by event and by a repeated check.
 */
#include "modes/controls/ControlsPanel.h"

#include "car/CarManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(ControlsPanel);

void ControlsPanel::OnStart() {
    if (CarManager::ins) CarManager::ins->OnPlayerCarSpawned.Subscribe(this, &ControlsPanel::CheckBed);
    // A car in a room arrives without that event.
    CallEvery(this, 1, 1, [this] { CheckBed(); });
}

void ControlsPanel::CheckBed() {
    const bool hasBed = CarManager::ins && CarManager::ins->LasSpawnedCarHasBad();
    for (const Ref<SceneObject>& button : _bedButtons) button->SetActive(hasBed);
}

// The chooser is one of the four, so going back to it is the same switch as opening a panel.
void ControlsPanel::ShowOnly(Ref<SceneObject> panel) {
    for (const Ref<SceneObject>& each : {_showPanelsPanel, _liftingPanel, _jumpingPanel, _bedPanel}) {
        each->SetActive(each == panel);
    }
}

} // namespace rz
