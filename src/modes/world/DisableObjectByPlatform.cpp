/*
 * Matches the beginning of the system's name once, at start, so whatever follows "Android" or
 * "iOS" there makes no difference.
 */
#include "modes/world/DisableObjectByPlatform.h"

#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(DisableObjectByPlatform);

void DisableObjectByPlatform::OnStart() {
    const std::string system = Device::OperatingSystem();
    if ((disableIfAndroid && system.starts_with("Android")) || (disableIfIos && system.starts_with("iOS"))) {
        Object().SetActive(false);
    }
}

} // namespace rz
