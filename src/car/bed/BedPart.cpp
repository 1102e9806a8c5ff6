/*
 * Ties targetRotation to the object's rotation in one of two directions: a local part copies its
 * pose into the field every frame, and a remote one eases its pose towards the field.
 */
#include "car/bed/BedPart.h"

#include "car/CarSettings.h"
#include "platform/scene/Time.h"

namespace rz {

void BedPart::OnStart() {
    if (const auto car = Object().GetComponentInParent<CarSettings>()) remote = car->isRemotePlayer;
}

void BedPart::OnFrame() {
    if (remote) {
        Object().SetLocalRotation(Slerp(Object().LocalRotation(), targetRotation, Time::Delta() * speedLifting));
    } else {
        targetRotation = Object().LocalRotation();
    }
}

} // namespace rz
