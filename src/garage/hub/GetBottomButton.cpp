/*
 * Each flip toggles one flag, then the car, both arrows and the listeners of `flipped` follow it
 * in turn.
 */
#include "garage/hub/GetBottomButton.h"

#include "car/CarManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(GetBottomButton);

void GetBottomButton::Flip() {
    isShowed = !isShowed;
    CarManager::ins->ShowCarBottomAndFreeze(isShowed);
    arrow1->SetActive(!isShowed);
    arrow2->SetActive(isShowed);
    flipped.Raise(isShowed);
}

} // namespace rz
