/*
 * Places pieces of a car by reading other objects' transforms, once for FrameAttacher and each
 * late frame for the rest. The references that a component uses have to be set beforehand.
 */
#include "car/rig/Followers.h"

#include "platform/scene/RegisterComponent.h"

namespace rz::rig {

RZ_COMPONENT(FrameAttacher);
RZ_COMPONENT(HeightLookAt);
RZ_COMPONENT(LookAtYRotation);
RZ_COMPONENT(LookRotation);
RZ_COMPONENT(ScaleSuspension);
RZ_COMPONENT(LocalPositioning);
RZ_COMPONENT(RotationBlocker);

void FrameAttacher::OnStart() {
    // Read before the move, since a change of parent can alter it.
    const Vector3 ls = attachSuspension->LocalScale();
    attachSuspension->SetParent(*parrentForAttach);
    attachSuspension->SetLocalScale(ls);
}

void HeightLookAt::OnLateFrame() {
    // Comes first, because the local angles below count from this parent.
    Object().SetParent(*startedParrent);
    Object().SetPosition(target->Position());
    Object().SetLocalEuler(euler);
}

void LookAtYRotation::OnLateFrame() {
    Object().LookAt(target->Position(), target->Up());
}

void LookRotation::OnLateFrame() {
    Object().SetRotation(target->Rotation());
}

void ScaleSuspension::OnLateFrame() {
    if (!scaleByZ) return;
    const Vector3 span = target->Position() - Object().Position();
    Vector3 scale = Object().LocalScale();
    // For a span of (0, -0.3, 0.4) the height gives 0.3 and the squared distance 0.25, before the
    // factor.
    scale.z = std::abs(frameCalculation ? glm::dot(span, span) : span.y) * defaultScaleFactorY;
    Object().SetLocalScale(scale);
}

void LocalPositioning::OnLateFrame() {
    // This is relative to each one's own parent, whereas the rotation below is not.
    Object().SetLocalPosition(target->LocalPosition() + offset);
    if (changeRotation) Object().SetRotation(target2->Rotation());
}

void RotationBlocker::OnLateFrame() {
    Object().SetLocalEuler({Object().LocalEuler().x, offset.y, offset.z});
}

} // namespace rz::rig
