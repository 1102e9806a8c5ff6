/*
 * Hands out one shared material per picture, which starts with a one-pixel texture and gets the
 * real one from a background load or from FinishLoading. The map holds weak pointers, so it keeps
 * no material alive itself.
 */
#include "garage/decals/DecalMaterials.h"

#include "platform/gl/Texture.h"
#include "platform/render/Material.h"
#include "platform/scene/Background.h"

namespace rz {
namespace {

void Show(Material& material, std::shared_ptr<Texture> texture) {
    // Scales pixels to 0..1: in a picture 1024 wide, pixel 512 becomes 0.5. The size is read
    // before the pointer is moved away.
    material.tiling = 1.0f / texture->Size();
    material.texture = std::move(texture);
}

} // namespace

std::shared_ptr<Material> DecalMaterials::Of(const std::string& picture) {
    if (auto known = _materials[picture].lock()) return known;
    const std::shared_ptr<Material> material = Material::Load("Materials/Decal")->Copy();
    material->texture = std::make_shared<Texture>(Bitmap(1, 1));
    _materials[picture] = material;
    RunInBackground(
        this, [picture] { return Texture::Load(picture); },
        [wanted = std::weak_ptr(material)](std::shared_ptr<Texture> texture) {
            if (const auto material = wanted.lock()) Show(*material, std::move(texture));
        });
    return material;
}

void DecalMaterials::FinishLoading() const {
    for (const auto& [picture, wanted] : _materials) {
        if (const auto material = wanted.lock()) Show(*material, Texture::Load(picture));
    }
}

} // namespace rz
