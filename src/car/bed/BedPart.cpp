#include "car/bed/BedPart.h"

#include "platform/scene/Time.h"

namespace rz {

void BedPart::OnStart() {
    // TODO(CarSettings): remote = the isRemotePlayer of the CarSettings above this object, if there is one.
}

void BedPart::OnFrame() {
    if (remote) {
        Object().SetLocalRotation(Slerp(Object().LocalRotation(), targetRotation, Time::Delta() * speedLifting));
    } else {
        targetRotation = Object().LocalRotation();
    }
}

} // namespace rz
