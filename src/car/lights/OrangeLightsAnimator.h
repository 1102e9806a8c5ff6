#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

struct Material;

// Pulses marker lights: all that share the material, together.
class OrangeLightsAnimator : public Component {
public:
    float duration = 1;
    std::shared_ptr<Material> mat;
    Color fullAlpha = Colors::White.WithAlpha(0);

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(OrangeLightsAnimator, (Component), (duration, mat, fullAlpha), (), ())
};

} // namespace rz
