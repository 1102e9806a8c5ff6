/*
 * Picks the objects a decal is projected on. SurfaceOf chooses a group of renderers by the decal's
 * surface, and DecalTargets then drops null entries, parts that are not fitted and parts on the
 * other side of the split between bed and car.
 */
#include "garage/decals/projection/DecalTargets.h"

#include <algorithm>

#include "car/CarSettings.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

using Meshes = std::vector<Ref<MeshRenderer>>;

Meshes AccessoryMeshes(const CarSettings& car) {
    Meshes meshes;
    for (const AccessoriesTransform& accessory : car.accessoriesTransforms) {
        for (const Ref<SceneObject>& part : {accessory.firstPart, accessory.otherPart, accessory.mirror}) {
            if (!part) continue;
            for (const Ref<MeshRenderer>& mesh : part->GetComponentsInChildren<MeshRenderer>()) {
                // Parts can share a renderer or be nested, and a repeated one would put the same
                // triangles into the decal twice.
                if (std::ranges::count(meshes, mesh) == 0) meshes.push_back(mesh);
            }
        }
    }
    return meshes;
}

// The first matching line wins, and a surface whose condition fails falls through to the paint.
// The lists may hold null references.
Meshes SurfaceOf(const CarSettings& car, const DecalData& decal) {
    if (IsDecalOnGlass(decal) && decal.bed && car.bedGlass) return {car.bedGlass};
    if (IsDecalOnGlass(decal) && !decal.bed) return {car.glass, car.additionalGlass};
    if (IsDecalOnChrome(decal) && !car.chromeAll.empty()) return car.chromeAll;
    if (IsDecalOnDetails(decal) && !car.texturedDetailsAll.empty()) return car.texturedDetailsAll;
    if (IsDecalOnAccessories(decal) && !car.accessoriesTransforms.empty()) return AccessoryMeshes(car);

    Meshes paint{car.body, car.body2, car.backWheelArch, car.bedBody, car.bedBody2};
    paint.insert(paint.end(), car.specialTuning.begin(), car.specialTuning.end());
    return paint;
}

// The car itself may be switched off while it is set up.
bool IsFitted(const SceneObject& part, const SceneObject& car) {
    // Climbs from the part to the car. A switched-off object on the way, or running out of parents
    // before the car, means not fitted.
    return &part == &car || (part.ActiveSelf() && part.Parent() && IsFitted(*part.Parent(), car));
}

} // namespace

std::vector<const SceneObject*> DecalTargets(const CarSettings& car, const DecalData& decal) {
    // Without a bed the comparison below is against false, so only decals with `bed` unset find
    // targets.
    const Ref<SceneObject> bed = car.bedShell ? car.bedShell->Parent() : nullptr;
    std::vector<const SceneObject*> targets;
    for (const Ref<MeshRenderer>& mesh : SurfaceOf(car, decal)) {
        if (!mesh || !IsFitted(mesh->Object(), car.Object())) continue;
        // Only what moves with the decal: it would be left hanging in the air when the bed rises.
        if (decal.bed == (bed && mesh->Object().IsWithin(*bed))) targets.push_back(&mesh->Object());
    }
    return targets;
}

} // namespace rz
