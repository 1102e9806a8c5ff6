/*
 * Replaces the many objects below a rim or an accessory holder with a few merged ones. The
 * descendants are listed, cut into runs by vertex count and combined in the frame of the holder's
 * parent, and only then is the holder destroyed. Rim results take the car's own layer, while
 * accessory results are also remembered in combinedObjectsAccessories.
 */
#include "car/CarSettings.h"

#include "car/meshes/MeshesCombiner.h"
#include "car/wheels/RimSettings.h"
#include "car/wheels/WheelAxis.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

// More would not fit the 16-bit indices of the phones that the game was first made for.
constexpr size_t MaxCombinedVertices = 56400;

void Gather(SceneObject& object, int levels, std::vector<Ref<SceneObject>>& found) {
    if (levels == 0) return;
    for (SceneObject* child : object.Children()) {
        found.emplace_back(child);
        Gather(*child, levels - 1, found);
    }
}

// An object without a renderer or a mesh counts as zero, so it joins the current group and never
// starts a new one.
size_t VerticesOf(const Ref<SceneObject>& object) {
    const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->mesh->Data().positions.size() : 0;
}

// Groups in order, each under the vertex limit unless one object alone is over it.
std::vector<std::vector<Ref<SceneObject>>> Grouped(const std::vector<Ref<SceneObject>>& objects) {
    // There is a group from the start, so an empty holder gives one empty group, and Merge keeps
    // nothing if combining it yields no object.
    std::vector<std::vector<Ref<SceneObject>>> groups(1);
    size_t count = 0;
    for (const Ref<SceneObject>& object : objects) {
        const size_t vertices = VerticesOf(object);
        count += vertices;
        // Reaching the limit exactly also starts a group. With objects of 30,000, 20,000 and
        // 10,000 vertices the count goes to 60,000 at the third, which opens the second group and
        // restarts the count at 10,000.
        if (count >= MaxCombinedVertices) {
            groups.emplace_back();
            count = vertices;
        }
        groups.back().push_back(object);
    }
    return groups;
}

} // namespace

std::vector<Ref<SceneObject>> CarSettings::GetAllGameobjects(SceneObject& transformGo) {
    std::vector<Ref<SceneObject>> found;
    Gather(transformGo, 4, found);
    return found;
}

std::vector<Ref<SceneObject>> CarSettings::Merge(SceneObject& combineParrent) {
    std::vector<Ref<SceneObject>> results;
    // The results hang from the holder's parent, so they outlive the holder, which must therefore
    // have a parent.
    SceneObject& frame = *combineParrent.Parent();
    for (const auto& group : Grouped(GetAllGameobjects(combineParrent))) {
        if (const Ref<SceneObject> result = MeshesCombiner::Combine(group, frame)) results.push_back(result);
    }
    Destroy(combineParrent);
    return results;
}

void CarSettings::CombinerRims(SceneObject& combineParrent) {
    for (const Ref<SceneObject>& result : Merge(combineParrent)) result->SetLayerRecursively(Object().GetLayer());
}

void CarSettings::Combiner(SceneObject& combineParrent) {
    for (const Ref<SceneObject>& result : Merge(combineParrent)) combinedObjectsAccessories.push_back(result);
    for (const Ref<SceneObject>& combined : combinedObjectsAccessories) combined->SetLayerRecursively(Layer("Car"));
}

void CarSettings::CombineRims() {
    for (const auto& axis : wheelsAxis) {
        if (axis->wheel) CombinerRims(axis->wheel->Object());
    }
}

void CarSettings::BackingAndRemovingMeshes() {
    // Cleared here and not in Combiner, because both holders append to the same list and the
    // second would wipe out the first.
    combinedObjectsAccessories.clear();
    if (accessoriesContent) Combiner(*accessoriesContent);
    if (attachedAccessoriesContent) Combiner(*attachedAccessoriesContent);
}

} // namespace rz
