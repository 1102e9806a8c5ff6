#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

enum class LightType { Directional, Spot, Point };
BOOST_DESCRIBE_ENUM(LightType, Directional, Spot, Point)

enum class LightShadows { None, Hard, Soft };
BOOST_DESCRIBE_ENUM(LightShadows, None, Hard, Soft)

// Shines along its object's +Z. Of the directional ones only the last to be enabled counts. The others cost every
// pixel of the meshes that they reach, so what never moves is better baked into vertex colours.
class Light final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::Directional;
    Color color = Colors::White;
    float intensity = 1;
    // Directional only.
    LightShadows shadows = LightShadows::None;
    // Directional only: it is the sun whose shadows are baked into the scenery.
    bool baked = false;
    // Where a spot or point light has faded to nothing.
    float range = 20;
    // From edge to edge.
    float spotAngle = 60;

    BOOST_DESCRIBE_CLASS(Light, (Component), (type, color, intensity, shadows, baked, range, spotAngle), (), ())
};

} // namespace rz
