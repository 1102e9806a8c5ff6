#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace rz {

class MeshRenderer;

// On the root of every tire's template.
class TireSettings : public Component {
public:
    Ref<MeshRenderer> tireMesh;
    float wheelColliderRadius = 0.35f;
    // What a rim takes inside this tire.
    Vector3 rimScale{1};

    BOOST_DESCRIBE_CLASS(TireSettings, (Component), (tireMesh, wheelColliderRadius, rimScale), (), ())
};

} // namespace rz
