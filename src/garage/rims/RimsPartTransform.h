#pragma once

#include "garage/rims/RimData.h"
#include "platform/core/Ref.h"

namespace rz {

class SceneObject;

// Links a rim's part to the objects that show it. `data` is a copy, matched with the rim's record by its uID.
struct RimsPartTransform {
    RimsPartData data;
    Ref<SceneObject> firstPart;
    Ref<SceneObject> otherPart;
    Ref<SceneObject> mirror;
};

} // namespace rz
