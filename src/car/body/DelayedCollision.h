#pragma once

#include "platform/scene/Component.h"

namespace rz {

class CenterOfMassPosition;

// Keeps the box colliders on its object off for a second, so that a car which appears inside another is not thrown out.
class DelayedCollision : public Component {
public:
    Ref<CenterOfMassPosition> cp;

    void OnCreate() override { SetColliders(false); }
    void OnStart() override;

private:
    void EnableColliders();
    void SetColliders(bool enabled);

    BOOST_DESCRIBE_CLASS(DelayedCollision, (Component), (cp), (), ())
};

} // namespace rz
