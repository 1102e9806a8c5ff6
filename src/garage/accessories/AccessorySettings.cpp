/*
 * Marks an accessory by laying a second renderer with another material over its meshes, and
 * answers whether it carries a tag. Select starts with Deselect, so highlights never pile up, and
 * a null material just clears them.
 */
#include "garage/accessories/AccessorySettings.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(AccessorySettings);

void AccessorySettings::Select(const std::shared_ptr<Material>& material) {
    Deselect();
    if (!material) return;
    // The owners are gathered before any highlight is created, so the walk over the children
    // cannot meet the objects added below.
    std::vector<SceneObject*> owners{&Object()};
    for (SceneObject* child : Object().Children()) owners.push_back(child);
    for (SceneObject* owner : owners) {
        const Ref<MeshRenderer> renderer = owner->GetComponent<MeshRenderer>();
        if (!renderer || !renderer->mesh) continue;
        SceneObject& highlight = SceneObject::Create("Highlight", owner);
        highlight.SetLayer(owner->GetLayer());
        highlight.AddComponent<MeshRenderer>(renderer->mesh, material).castShadows = false;
        _highlights.emplace_back(&highlight);
    }
}

void AccessorySettings::Deselect() {
    for (const Ref<SceneObject>& highlight : _highlights) Destroy(highlight);
    _highlights.clear();
}

bool AccessorySettings::ContainsTag(const StringVariable& tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace rz
