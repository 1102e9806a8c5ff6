#pragma once

#include "garage/decals/DecalData.h"
#include "platform/core/Ref.h"

namespace rz {

class Decal;
class SceneObject;

// Links a decal to the objects that show it. `data` is a copy, matched with the car's record by its uID.
struct DecalTransform {
    DecalData data;
    Ref<Decal> decalChild;
    Ref<SceneObject> decalMirrorClone;

    bool operator==(const DecalData& record) const { return data.uID == record.uID; }
    bool operator==(const DecalTransform& other) const { return *this == other.data; }
};

} // namespace rz
