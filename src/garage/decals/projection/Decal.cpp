/*
 * Gives the projector its MeshRenderer on attaching, reusing one that the object already has.
 */
#include "garage/decals/projection/Decal.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Decal);

void Decal::OnAttach() {
    meshRenderer = Object().GetOrAddComponent<MeshRenderer>();
}

} // namespace rz
