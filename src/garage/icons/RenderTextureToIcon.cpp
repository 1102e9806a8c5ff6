/*
 * Photographs the car that this object hangs under and writes the picture as a PNG, named after
 * the car, in the CarIcons folder.
 */
#include "garage/icons/RenderTextureToIcon.h"

#include "car/CarSettings.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/image/Bitmap.h"
#include "platform/render/Studio.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(RenderTextureToIcon);

Path RenderTextureToIcon::SaveIconPath(const std::string& carName) {
    // The name becomes part of a file path, hence the check before the path is built.
    if (!Text::IsPlainName(carName)) throw Error("\"{}\" cannot name an icon", carName);
    return Device::DataFolder() / "CarIcons" / (carName + ".png");
}

void RenderTextureToIcon::MakeIcon(const std::string& name) {
    SceneObject& car = Object().GetComponentInParent<CarSettings>()->Object();
    // The yaw only places the studio's light.
    const Bitmap icon =
        Studio::Photograph(car, {.width = 256, .height = 256, .yaw = Object().WorldEuler().y + 180, .ownCamera = true});
    // Comes before the write, so the camera goes even if the name or the write fails.
    Destroy(Object());
    Files::Write(SaveIconPath(name), icon.EncodePng());
}

} // namespace rz
