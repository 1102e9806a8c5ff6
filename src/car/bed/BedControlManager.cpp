/*
 * Passes bed commands to the car that was spawned last. The car is looked up at each command, so a
 * new car is picked up without registering, and a command with no bed to receive it is dropped.
 */
#include "car/bed/BedControlManager.h"

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/bed/BedDanceController.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BedControlManager);

Ref<BedDanceController> BedControlManager::PlayersBed() {
    // Checked because this is static and may be asked before there is a CarManager.
    const Ref<CarSettings> car = CarManager::ins ? CarManager::ins->lastSpawnedCar : nullptr;
    return car ? car->bedController : nullptr;
}

void BedControlManager::OnCreate() {
    // It may share its object with others, so a second one removes only itself.
    if (ins) return Destroy(Ref<Component>(this));
    ins = this;
}

void BedControlManager::PressedButton(BedControls control, BedMoves move) {
    if (const auto bed = PlayersBed()) bed->PushedButton(control, move);
}

void BedControlManager::ButtonUp(BedControls control, BedMoves move) {
    if (const auto bed = PlayersBed()) bed->PushButtonUp(control, move);
}

} // namespace rz
