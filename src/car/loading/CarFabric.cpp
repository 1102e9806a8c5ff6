/*
 * Puts a CarSpawner on a new scene object to do the loading and keeps a reference to it just for
 * cancelling. HasModel tests the same address that the spawner loads.
 */
#include "car/loading/CarFabric.h"

#include "app/bundles/BundlesBootstraper.h"
#include "platform/assets/Resources.h"
namespace rz {

CarFabric::CarFabric(const std::string& carID, CarLoaded carLoadedCallback, Action failedCallback)
    : spawner(SceneObject::Create("CarSpawner").AddComponent<CarSpawner>()) {
    spawner->Init(carID, std::move(carLoadedCallback), std::move(failedCallback));
}

bool CarFabric::HasModel(const std::string& carID) {
    BundlesBootstraper::ins->GetResources();
    return Resources::Exists(fmt::format("Bundles/Cars/{}.xml", carID));
}

void CarFabric::CancelSpawn() {
    // A request made by the default constructor has no spawner to cancel.
    if (spawner) spawner->CancelSpawn();
}

} // namespace rz
