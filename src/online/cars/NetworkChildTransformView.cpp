/*
 * Carries one child's local pose through the room's state stream: the writing side reads the
 * child, the reading side queues what arrives and plays it back in the physics steps. Both sides
 * hand the stream the rest pose that Init captured, so Init has to run before the first exchange.
 */
#include "online/cars/NetworkChildTransformView.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr StateStream::Range offsetRange{0.004f, 10};

} // namespace

RZ_COMPONENT(NetworkChildTransformView);

void NetworkChildTransformView::OnCreate() {
    if (childTransform) Init(*childTransform);
}

void NetworkChildTransformView::Init(SceneObject& child) {
    childTransform = child;
    _rest = {child.LocalPosition(), child.LocalRotation()};
}

void NetworkChildTransformView::OnSerializeView(StateStream& stream) {
    if (!childTransform) return;
    NetworkPose pose{childTransform->LocalPosition(), childTransform->LocalRotation()};
    stream.Serialize(pose.position, offsetRange, _rest.position);
    stream.Serialize(pose.rotation, _rest.rotation);
    // The child is not moved here; OnPhysicsStep does that from the queue.
    if (!stream.IsWriting()) _playback.Add(stream.Seconds(), pose);
}

void NetworkChildTransformView::OnPhysicsStep() {
    if (!childTransform || _playback.IsEmpty()) return;
    const NetworkPose pose = _playback.Advance(Time::PhysicsDelta);
    childTransform->SetLocalPosition(pose.position);
    childTransform->SetLocalRotation(pose.rotation);
}

} // namespace rz
