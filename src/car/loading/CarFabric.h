#pragma once

#include "car/loading/CarSpawner.h"

namespace rz {

// A request for a car model's template. It belongs to the current scene, and dropping it cancels nothing. Unless it is
// cancelled, one callback runs, possibly before the constructor returns; `failedCallback` also follows a
// `carLoadedCallback` that threw.
class CarFabric {
public:
    CarFabric() = default;
    CarFabric(const std::string& carID, CarLoaded carLoadedCallback, Action failedCallback = {});

    static bool HasModel(const std::string& carID);
    void CancelSpawn();

private:
    Ref<CarSpawner> spawner;
};

} // namespace rz
