#pragma once

#include "platform/scene/Component.h"

namespace rz {

class RigidBody;

// Lets go of kinematic bodies a moment after it starts.
class PhysicsEnablerDelay : public Component {
public:
    std::vector<Ref<RigidBody>> rigidbodys;
    float delay = 0.5f;

    void OnStart() override;

private:
    void EnablePhysics();

    BOOST_DESCRIBE_CLASS(PhysicsEnablerDelay, (Component), (rigidbodys, delay), (), ())
};

} // namespace rz
