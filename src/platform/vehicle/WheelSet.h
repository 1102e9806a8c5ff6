#pragma once

#include "platform/scene/Component.h"

namespace rz {

class RigidBody;
class WheelCollider;

// Steps the wheels of one body together, so that none feels what another did in the same sub-step. The first wheel
// puts it on the body's object.
class WheelSet : public Component {
public:
    void Add(WheelCollider& wheel);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        Ref<WheelCollider> wheel;
        float sprungMass = 0;
    };

    void BeginStep();
    void ShareOutMass();
    void SubStep(int index);
    void EndStep();

    Ref<RigidBody> _body;
    std::vector<Entry> _wheels;
    bool _resting = false;

    BOOST_DESCRIBE_CLASS(WheelSet, (Component), (), (), ())
};

} // namespace rz
