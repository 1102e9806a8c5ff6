#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Light;

// Keeps the shadows of the light on its object as the graphics settings want them.
class DirectionLightUpdater : public Component {
public:
    Ref<Light> light;

    void OnCreate() override;
    void OnChangeGraphicSettings();

    BOOST_DESCRIBE_CLASS(DirectionLightUpdater, (Component), (light), (), ())
};

} // namespace rz
