/*
 * Builds merged meshes by appending each part's data through a matrix that bakes its pose into the
 * vertices. The static functions merge a given list, one into a single material and the other into
 * groups that keep their look. MeshCombiner does it for its own hierarchy at start and switches
 * the merged parts off.
 */
#include "car/meshes/MeshesCombiner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/SceneObject.h"

namespace rz {

RZ_COMPONENT(MeshesCombiner);
RZ_COMPONENT(MeshCombiner);

void MeshesCombiner::CombineMeshesToObject(SceneObject& finalTransform, const std::vector<Ref<MeshRenderer>>& meshes,
                                           std::shared_ptr<Material> mat) {
    MeshData combined;
    for (const Ref<MeshRenderer>& filter : meshes) {
        // A renderer without a mesh adds nothing, but is still logged.
        if (filter->mesh) combined.Append(filter->mesh->Data(), filter->Object().WorldMatrix());
        Log::Info("combine  :{}", filter->Object().name);
    }
    MeshRenderer& renderer = finalTransform.GetOrAddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(combined));
    renderer.material = std::move(mat);
}

Ref<SceneObject> MeshesCombiner::Combine(const std::vector<Ref<SceneObject>>& objects, SceneObject& frame) {
    struct Merged {
        Ref<MeshRenderer> like;
        MeshData data;
    };
    std::vector<Merged> merged;
    // Takes world positions into the frame's space, so the result can sit at the frame's origin:
    // with the frame at x 10 and a part at x 12, neither turned nor scaled, the part's vertices
    // move to 2.
    const Matrix4 toFrame = glm::inverse(frame.WorldMatrix());
    for (const Ref<SceneObject>& object : objects) {
        const Ref<MeshRenderer> part = object ? object->GetComponent<MeshRenderer>() : nullptr;
        if (!part || !part->Enabled() || !object->ActiveInHierarchy() || !part->HasSomethingToDraw()) continue;
        const auto same = std::ranges::find_if(merged, [&](const Merged& way) {
            // Materials are compared as objects, not by content, so two equal copies still give
            // two renderers.
            return way.like->material == part->material && way.like->castShadows == part->castShadows &&
                   way.like->maxDistance == part->maxDistance && way.like->range == part->range;
        });
        // Adding a group can move the others in memory, so this reference must not be kept beyond
        // the current pass.
        MeshData& data = same != merged.end() ? same->data : merged.emplace_back(Merged{part, {}}).data;
        data.Append(part->mesh->Data(), toFrame * object->WorldMatrix());
    }
    if (merged.empty()) return {};

    SceneObject& result = SceneObject::Create("Combined Mesh", frame);
    for (size_t i = 0; i < merged.size(); ++i) {
        // Three ways of drawing give one object with two children, so moving or destroying the
        // returned object takes them all along.
        SceneObject& holder = i == 0 ? result : SceneObject::Create("Combined Mesh", result);
        const MeshRenderer& like = *merged[i].like;
        auto& renderer =
            holder.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(merged[i].data)), like.material);
        renderer.castShadows = like.castShadows;
        renderer.maxDistance = like.maxDistance;
        renderer.range = like.range;
    }
    return result;
}

void MeshCombiner::OnStart() {
    const Ref<MeshRenderer> own = Object().GetComponent<MeshRenderer>();
    if (!own) throw Error("A MeshCombiner needs a MeshRenderer on its object");
    std::vector<Ref<MeshRenderer>> filters = Object().GetComponentsInChildren<MeshRenderer>();
    // This has to come before the loop. Switching an object off also makes those below it inactive
    // in the hierarchy, so a test inside the loop would miss them.
    std::erase_if(filters, [](const Ref<MeshRenderer>& filter) { return !filter->Object().ActiveInHierarchy(); });
    MeshData combined;
    for (const Ref<MeshRenderer>& filter : filters) {
        if (filter->mesh) combined.Append(filter->mesh->Data(), filter->Object().WorldMatrix());
        filter->Object().SetActive(false);
    }
    own->mesh = std::make_shared<Mesh>(std::move(combined));
    // The loop switches off each object it merges, this one included, so it is turned on again to
    // draw the result.
    Object().SetActive(true);
}

} // namespace rz
