#include "car/meshes/MeshesCombiner.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(MeshesCombiner);
RZ_COMPONENT(MeshCombiner);

void MeshesCombiner::CombineMeshesToObject(SceneObject& finalTransform, const std::vector<Ref<MeshRenderer>>& meshes,
                                           std::shared_ptr<Material> mat) {
    MeshData combined;
    for (const Ref<MeshRenderer>& filter : meshes) {
        if (filter->mesh) combined.Append(filter->mesh->Data(), filter->Object().WorldMatrix());
        Log::Info("combine  :{}", filter->Object().name);
    }
    MeshRenderer& renderer = finalTransform.GetOrAddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(combined));
    renderer.material = std::move(mat);
}

void MeshCombiner::OnStart() {
    const Ref<MeshRenderer> own = Object().GetComponent<MeshRenderer>();
    if (!own) throw Error("A MeshCombiner needs a MeshRenderer on its object");
    std::vector<Ref<MeshRenderer>> filters = Object().GetComponentsInChildren<MeshRenderer>();
    std::erase_if(filters, [](const Ref<MeshRenderer>& filter) { return !filter->Object().ActiveInHierarchy(); });
    MeshData combined;
    for (const Ref<MeshRenderer>& filter : filters) {
        if (filter->mesh) combined.Append(filter->mesh->Data(), filter->Object().WorldMatrix());
        filter->Object().SetActive(false);
    }
    own->mesh = std::make_shared<Mesh>(std::move(combined));
    Object().SetActive(true);
}

} // namespace rz
