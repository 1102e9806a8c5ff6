/*
 * Takes cars out of the stored garage, shows the garage afresh, and asks the backend for the
 * dealer's list and for whether car trading is open. Both requests ignore a reply without usable
 * data: the former values stay and the callback is not called.
 */
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "data/files/DataFilesLoader.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"

// What the backend decides of the garage and the dealer.
namespace rz {

void CarManager::ShowGarageAgain() {
    if (Scenes::ActiveName() != "Garage") return;
    DestroyCars();
    SpawnCurrentCarGarage();
}

void CarManager::RemoveCar(const std::string& garageId) {
    std::vector<SimpleCarData> garage = SimpleCarDataList();
    // An id that is not in the garage removes nothing, and the hopping record is still cleared.
    // The selected index is not moved; GetSimpleCarDataByIndex answers one past the end with the
    // first entry.
    std::erase_if(garage, [&](const SimpleCarData& car) { return car.GarageID == garageId; });
    Settings().Transact([&] {
        SetSimpleCarDataList(garage);
        Settings().LastHopping.Clear();
    });
}

void CarManager::GetShopCarsFromDB(Action callbackSucces) {
    using List = std::vector<ShopCarData>;
    PhpRequest<List>("GetCarShop")
        .Repeatable()
        .WhenSuccess([this, callbackSucces](const std::optional<List>& cars) {
            if (!cars || cars->empty()) return;
            // Replaced before the callback runs, so that it can read the new list.
            shopCars = *cars;
            Guard([&] { DataFilesLoader<List>(ShopCarData::FileName).UpdateData(cars); });
            if (callbackSucces) callbackSucces();
        })
        .Execute(this);
}

void CarManager::CheckActiveCarTrading(std::function<void(bool)> successCallback) {
    PhpRequest("CheckTrading")
        .Repeatable()
        .WhenSuccess([this, successCallback](const Json& reply) {
            const std::optional<bool> isOpen = reply["CarTrading"].Flag();
            if (!isOpen) return;
            isActiveCarTrade = *isOpen;
            if (successCallback) successCallback(*isOpen);
        })
        .WhenError([] { Log::Info("error"); })
        .Execute(this);
}

} // namespace rz
