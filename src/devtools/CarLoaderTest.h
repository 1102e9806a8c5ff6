#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Measures how long a car template takes to load and appear.
class CarLoaderTest : public Component {
public:
    std::vector<std::string> carIds;

    // Loads "Bundles/Cars/{carID}" on a worker and puts it in the scene, asleep.
    void LoadCar(std::string carID);

    BOOST_DESCRIBE_CLASS(CarLoaderTest, (Component), (carIds, LoadCar), (), ())
};

} // namespace rz
