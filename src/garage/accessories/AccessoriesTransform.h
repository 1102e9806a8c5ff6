#pragma once

#include "garage/accessories/AccessoriesData.h"
#include "platform/core/Ref.h"

namespace rz {

class SceneObject;

// Links an accessory to the objects that show it. `data` is a copy, matched with the car's record by its uID.
struct AccessoriesTransform {
    AccessoriesData data;
    Ref<SceneObject> firstPart;
    Ref<SceneObject> otherPart;
    Ref<SceneObject> mirror;
    Ref<SceneObject> holder;

    bool operator==(const AccessoriesData& record) const { return data.uID == record.uID; }
    bool operator==(const AccessoriesTransform& other) const { return *this == other.data; }
};

} // namespace rz
