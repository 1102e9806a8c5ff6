/*
 * Copies the wheel's local position but rebuilds the rotation from the steering angle alone, which
 * leaves the roll out.
 */
#include "car/wheels/SpinLocker.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

RZ_COMPONENT(SpinLocker);

void SpinLocker::OnLateFrame() {
    if (!mainCopy || !transformForCopyRotation) return;
    mainCopy->SetLocalPosition(transformForCopyRotation->LocalPosition());
    mainCopy->SetLocalEuler({0, wheelColl->steerAngle, 0});
}

} // namespace rz
