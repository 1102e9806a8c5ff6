#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Sky;

// Gives the scene another sky when its object wakes.
class SkyboxReplacer : public Component {
public:
    std::shared_ptr<Sky> skyboxMaterial;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(SkyboxReplacer, (Component), (skyboxMaterial), (), ())
};

} // namespace rz
