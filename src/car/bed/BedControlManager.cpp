#include "car/bed/BedControlManager.h"

#include "car/bed/BedDanceController.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BedControlManager);

Ref<BedDanceController> BedControlManager::PlayersBed() {
    // TODO(CarManager): the bedController of lastSpawnedCar, when the manager and that car exist.
    return {};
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
