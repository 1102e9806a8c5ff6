/*
 * Builds a small scene around one stock car. The services and managers are made before the car,
 * because it is placed and loaded through CarManager; ReadyForStudio is then for the car that was
 * returned.
 */
#include "car/StockCarStage.h"

#include "app/MainBootstrapper.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "garage/decals/DecalMaterials.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"

namespace rz {

CarSettings& StageStockCar(std::string_view address) {
    MainBootstrapper::RegisterServices(SceneObject::Create("Dialogs"));
    Instantiate("Prefabs/Managers/CarManager");
    Instantiate("Prefabs/Managers/ZanShopManager");
    // The box is 2 high and centred at -1, so its top lies exactly at height 0.
    Template::Parse(R"(<BoxCollider size="20 2 20" center="0 -1 0" static="true"/>)", "Ground")->Instantiate();

    CarSettings& car = CarManager::PlaceCar(*Template::Load(address), {});
    // The record is the car's own carData, so the car is dressed as its model defines.
    CarManager::ins->LoadAndApplyCarData(car, car.carData, false, false, true);
    return car;
}

void ReadyForStudio(CarSettings& car) {
    Service<DecalMaterials>().FinishLoading();
    // The studio's own shadow is tighter, and stays inside the picture.
    car.Object().Find("ShadowProjector")->SetActive(false);
}

} // namespace rz
