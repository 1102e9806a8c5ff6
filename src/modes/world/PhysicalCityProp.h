#pragma once

#include "modes/world/BreakableProp.h"

namespace rz {

class RigidBody;

// Stands fast until it is hit, and then flies off in one piece.
class PhysicalCityProp : public BreakableProp {
public:
    Ref<RigidBody> propRigidbody;

private:
    void Break(Vector3 velocity) override;

    BOOST_DESCRIBE_CLASS(PhysicalCityProp, (BreakableProp), (propRigidbody), (), ())
};

} // namespace rz
