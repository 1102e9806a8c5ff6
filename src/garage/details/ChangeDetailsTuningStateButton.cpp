/*
 * Passes the button's `state` to the TuningDetailsDialog above it, so the button has to sit within
 * one.
 */
#include "garage/details/ChangeDetailsTuningStateButton.h"

#include "garage/details/TuningDetailsDialog.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ChangeDetailsTuningStateButton);

void ChangeDetailsTuningStateButton::Choose() {
    Object().GetComponentInParent<TuningDetailsDialog>()->ChangeState(state);
}

} // namespace rz
