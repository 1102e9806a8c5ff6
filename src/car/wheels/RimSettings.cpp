/*
 * Hands a mesh its material and writes this rim's texture into that shared object, so its other
 * users see it too.
 */
#include "car/wheels/RimSettings.h"

#include "platform/gl/Texture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(RimSettings);

void RimSettings::SetMaterial(Ref<MeshRenderer> mesh, const std::shared_ptr<Material>& mat) const {
    if (!mesh) return;
    mesh->material = mat;
    if (mat) mat->texture = rimTexture;
}

} // namespace rz
