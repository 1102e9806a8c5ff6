#pragma once

#include "platform/scene/Component.h"

namespace rz {

class RigidBody;

// Keeps a body's centre of mass on a marker.
class CenterOfMassPosition : public Component {
public:
    Ref<SceneObject> COM;
    Ref<RigidBody> rb;

    void ResetCom();

    void OnPhysicsStep() override { ResetCom(); }

    BOOST_DESCRIBE_CLASS(CenterOfMassPosition, (Component), (COM, rb), (), ())
};

} // namespace rz
