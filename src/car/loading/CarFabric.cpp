#include "car/loading/CarFabric.h"

namespace rz {

CarFabric::CarFabric(const std::string& carID, CarLoaded carLoadedCallback, Action failedCallback)
    : spawner(SceneObject::Create("CarSpawner").AddComponent<CarSpawner>()) {
    spawner->Init(carID, std::move(carLoadedCallback), std::move(failedCallback));
}

void CarFabric::CancelSpawn() {
    if (spawner) spawner->CancelSpawn();
}

} // namespace rz
