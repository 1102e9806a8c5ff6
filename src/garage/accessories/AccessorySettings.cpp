#include "garage/accessories/AccessorySettings.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(AccessorySettings);

bool AccessorySettings::ContainsTag(const StringVariable& tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace rz
