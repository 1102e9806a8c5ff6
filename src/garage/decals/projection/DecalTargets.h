#pragma once

#include <vector>

#include "garage/decals/DecalData.h"

namespace rz {

class CarSettings;
class SceneObject;

// The meshes of this car that a decal lies on. A car that lacks the decal's surface offers its paint instead.
std::vector<const SceneObject*> DecalTargets(const CarSettings& car, const DecalData& decal);

} // namespace rz
