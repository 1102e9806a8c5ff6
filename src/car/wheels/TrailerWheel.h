#pragma once

#include "platform/scene/Component.h"

namespace rz {

class WheelCollider;

// Makes a drawn wheel follow a wheel collider that no vehicle drives.
class TrailerWheel : public Component {
public:
    Ref<WheelCollider> wc;
    Ref<SceneObject> wheelMesh;

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(TrailerWheel, (Component), (wc, wheelMesh), (), ())
};

} // namespace rz
