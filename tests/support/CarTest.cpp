/*
 * Takes a car from its template to the CarManager: a record is read from a model, stored in the
 * garage if the test wants that, then spawned and waited for, after which the inherited
 * measurements act on that car.
 */
#include "support/CarTest.h"

#include "data/settings/ISettingsAssistant.h"
#include "economy/checkout/ZanShopManager.h"
#include "platform/assets/Resources.h"
#include "platform/templates/Template.h"

namespace rz {

std::vector<std::string> CarTest::EveryModel() {
    std::vector<std::string> ids;
    for (const Path file : Resources::List("Bundles/Cars")) {
        if (file.extension() == ".xml") ids.push_back(file.stem());
    }
    return ids;
}

CarData CarTest::StockRecord(const std::string& carID) {
    // This copy exists just to have its record read; it is destroyed before the caller gets the
    // data.
    SceneObject& model = Template::Load("Bundles/Cars/" + carID)->InstantiateAsleep();
    CarData data = model.GetComponent<CarSettings>()->carData;
    Destroy(model);
    data.GarageID = NewGarageID(carID);
    return data;
}

void CarTest::Own(const CarData& data) {
    Settings().SetCarData(data.GarageID, data);
    std::vector<SimpleCarData> garage = Cars().SimpleCarDataList();
    garage.push_back({data.carID, data.GarageID});
    Cars().SetSimpleCarDataList(garage);
}

CarSettings& CarTest::Show(const CarData& data) {
    Cars().SpawnCar({}, data.carID, data, false);
    return Shown();
}

CarSettings& CarTest::Shown() {
    // A reference to the manager's own field, so the wait sees a newly spawned car, and one
    // already doomed does not count.
    const Ref<CarSettings>& shown = Cars().lastSpawnedCar;
    if (!RunUntil([&] { return shown && !shown->Object().IsDoomed(); }, 1)) throw Error("No car came");
    Watch(shown->carController);
    return *shown;
}

CarTuningData& CarTest::Tuned() {
    return ZanShopManager::ins->tunedCarData.Tuning();
}

} // namespace rz
