/*
 * Moves the piece to its base, aims it, then stretches it, all in the parent's axes, so a parent
 * is required.
 */
#include "car/rig/Strut.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Strut);

void Strut::OnLateFrame() {
    SceneObject& piece = Object();
    const SceneObject& parent = *piece.Parent();
    const Vector3 end = parent.PointToLocal(target->Position());
    if (from) piece.SetLocalPosition(Lerp(parent.PointToLocal(from->Position()), end, along));
    const Vector3 span = end - piece.LocalPosition();
    piece.SetLocalRotation(LookRotation(span, up));
    // A length of 2 and a span of 3 give a z scale of 1.5.
    if (length > 0) piece.SetLocalScale({1, 1, std::max(glm::length(span) / length, 0.01f)});
}

} // namespace rz
