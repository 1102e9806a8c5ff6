/*
 * Flips a flag on each click, swaps the two arrows to match, and starts or stops the demonstration
 * of the player's bed.
 */
#include "car/bed/MoveBedUpAndDown.h"

#include "car/bed/BedControlManager.h"
#include "car/bed/BedDanceController.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(MoveBedUpAndDown);

void MoveBedUpAndDown::OnPointerClick(const PointerEvent&) {
    isShowed = !isShowed;
    arrow1->SetActive(!isShowed);
    arrow2->SetActive(isShowed);
    // With no bed to act on, the flag and the arrows have still changed.
    if (const auto bed = BedControlManager::PlayersBed())
        isShowed ? bed->StartDemonstration() : bed->StopDemonstration();
}

} // namespace rz
