/*
 * Collects the active mesh renderers under an object and hands them to a Batcher, which it creates
 * on first use. RenderWorld lists the group only while it is enabled.
 */
#include "platform/render/BatchGroup.h"

#include "platform/render/pipeline/RenderWorld.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BatchGroup);

BatchGroup::BatchGroup() = default;
BatchGroup::~BatchGroup() = default;

Batcher& BatchGroup::Refreshed() {
    // Walking the tree is limited to a new batcher or a changed structure version; Refresh below
    // runs on every call.
    if (!_batcher || _structure != Object().StructureVersion()) {
        if (!_batcher) _batcher = std::make_unique<Batcher>(Object(), _cellSize);
        _structure = Object().StructureVersion();
        std::vector<Ref<MeshRenderer>> members;
        Gather(Object(), members);
        _batcher->SetMembers(members);
    }
    _batcher->Refresh();
    return *_batcher;
}

void BatchGroup::Gather(const SceneObject& object, std::vector<Ref<MeshRenderer>>& members) const {
    if (!object.ActiveSelf()) return;
    const Ref<BatchGroup> group = object.GetComponent<BatchGroup>();
    // An enabled group further down keeps its own subtree, while the meshes of a disabled one are
    // gathered here.
    if (group && group != this && group->Enabled()) return;
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
        if (renderer && renderer->IsActiveAndEnabled()) members.emplace_back(renderer);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), members);
}

void BatchGroup::OnEnable() {
    Service<RenderWorld>().groups.push_back(this);
}

void BatchGroup::OnDisable() {
    std::erase(Service<RenderWorld>().groups, this);
    // Enabling the group again therefore starts with a new batcher and a full gathering.
    _batcher.reset();
}

} // namespace rz
