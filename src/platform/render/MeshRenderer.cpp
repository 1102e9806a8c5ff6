#include "platform/render/MeshRenderer.h"

#include "platform/assets/AssetCache.h"
#include "platform/render/DrawList.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(MeshRenderer);

void MeshRenderer::OnBuild() {
    if (!_color) return;
    if (!material) material = Material::Load("Materials/Lit");
    // Shared with all that ask for the same, so that they can be drawn together. The entry holds the original,
    // whose place in memory is its key.
    struct Recolored {
        std::shared_ptr<Material> original;
        Material copy;
    };
    const std::string key = fmt::format("{}{}", static_cast<const void*>(material.get()), _color->Hex());
    const auto shared = AssetCache::Get<Recolored>(key, [&] {
        auto made = std::make_shared<Recolored>(material, *material);
        made->copy.color = *_color;
        return made;
    });
    material = {shared, &shared->copy};
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (!HasSomethingToDraw()) return;
    const float distance = list.DistanceTo({Object().Position(), Object().Position()});
    if (distance < range.x || distance >= range.y) return;
    const Bounds bounds = WorldBounds();
    if (!list.Wants(bounds, castShadows, maxDistance)) return;
    list.Add(mesh->Buffers(), *material, Object().WorldMatrix(), bounds, sortingOrder, this);
}

} // namespace rz
