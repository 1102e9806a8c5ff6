#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Gives each listed car a fresh copy of the sparks template.
class CarsPrefabChanger : public Component {
public:
    std::vector<Ref<SceneObject>> cars;

    void ChangeAllSparks();

    BOOST_DESCRIBE_CLASS(CarsPrefabChanger, (Component), (cars, ChangeAllSparks), (), ())
};

} // namespace rz
