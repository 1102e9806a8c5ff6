#pragma once

#include "platform/rooms/Playback.h"
#include "platform/rooms/RoomView.h"

namespace rz {

// Beside a RoomView: it keeps the local pose of one child the same on every device.
class NetworkChildTransformView : public Component, public RoomObserved {
public:
    Ref<SceneObject> childTransform;

    // The child must stand alike on every device at this moment.
    void Init(SceneObject& child);

    void OnCreate() override;
    void OnEnable() override { _playback.Clear(); }
    void OnSerializeView(StateStream& stream) override;
    // With the physics, because wheels may hang on the child.
    void OnPhysicsStep() override;

private:
    NetworkPose _rest;
    Playback<NetworkPose> _playback;

    BOOST_DESCRIBE_CLASS(NetworkChildTransformView, (Component), (childTransform), (), ())
};

} // namespace rz
