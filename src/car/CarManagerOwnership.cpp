/*
 * Adds cars to the garage, and takes them out in return for gold. The additions go through
 * BuyCarAndChangeId, which writes the full record, the garage list and the selection together.
 * GetFreeCar hands it a finished record, while GiveCarById first has to load the model to read its
 * stock record. The garage list holds just a pair of ids for each car; the full record is stored
 * apart, under the garage id.
 */
#include "car/CarManager.h"

#include "app/UIManager.h"
#include "app/bundles/BundlesBootstraper.h"
#include "app/dialogs/IDialogManager.h"
#include "app/navigation/INavigationManager.h"
#include "car/CarSettings.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/SyncManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

constexpr const char* garageWindow = "GarageSelectCarDialog";

// Reads the stock record off a passing instance that is not woken, so that no extra car comes to
// life in the scene. The record is returned by value because the instance is not kept.
CarData OwnRecord(const Template& model) {
    SceneObject& car = model.InstantiateAsleep();
    Destroy(car);
    return car.GetComponent<CarSettings>()->carData;
}

} // namespace

void CarManager::BuyCarAndChangeId(CarData purchasedCar, std::string garageId) {
    purchasedCar.GarageID = garageId.empty() ? NewGarageID(purchasedCar.carID) : std::move(garageId);
    std::vector<SimpleCarData> garage = SimpleCarDataList();
    garage.push_back({purchasedCar.carID, purchasedCar.GarageID});
    Settings().Transact([&] {
        Settings().SetCarData(purchasedCar.GarageID, purchasedCar);
        SetSimpleCarDataList(garage);
        // The new entry is already in the list, so a third car gets index 2.
        Settings().CurrentSlectedCarNumber.Set(static_cast<int>(garage.size()) - 1);
    });
}

void CarManager::GetFreeCar(const CarData& carData, bool goToGarage, std::string garageId) {
    BuyCarAndChangeId(carData, std::move(garageId));
    if (goToGarage) Dialogs().Open(garageWindow, false, {}, {});
    UIManager::ins->QueueMessage("Car successfully delivered!", GetDefaultCarSprite(carData.carID));
    Navigation().To("Garage").GoBundledScene();
    UIManager::ins->uiparams = UIParams::GARAGE;
    SyncManager::ins->Autosync(false);
}

void CarManager::GiveCarById(const std::string& carID, Action succes, Action failed, std::function<bool()> settle,
                             Action unbuildable) {
    // The callbacks are captured by value, because the load may end long after GiveCarById has
    // returned.
    const auto fail = [=](const std::string& reason) {
        Log::Error("Cannot give the car \"{}\": {}", carID, reason);
        UIManager::ins->ShowErrorMessage("The car could not be delivered.");
        if (failed) failed();
    };
    const auto give = [=, this](const std::shared_ptr<Template>& model) {
        bool settled = false;
        try {
            Settings().Transact([&] {
                // A price is taken inside the transaction that adds the car. When `settle`
                // refuses, no car is added and `failed` runs, but without the error message, as
                // nothing has broken.
                settled = !settle || settle();
                if (settled) BuyCarAndChangeId(OwnRecord(*model));
            });
        } catch (const Error& error) {
            // The exception may come after `settled` became true, so this leaves at once instead
            // of going on to the success callback.
            return fail(error.what());
        }
        // Anywhere else the car on the screen is being driven, tuned or sold, and stays.
        if (settled && Dialogs().DialogIsOpened(garageWindow)) SpawnCarGarageByIndex(GetGarageCarsCount() - 1);
        UIManager::ins->Changed();
        if (const Action& done = settled ? succes : failed) done();
    };
    const std::string address = fmt::format("Bundles/Cars/{}.xml", carID);
    BundlesBootstraper::ins->GetResources();
    // The id becomes part of a path, so one that is not a plain name is turned down before the
    // address is looked up.
    if (!Text::IsPlainName(carID) || !Resources::Exists(address)) {
        if (!unbuildable) return fail("There is no such model");
        Log::Warning("Cannot give the car \"{}\": the bundles have no such model", carID);
        return unbuildable();
    }
    // Not a CarFabric, which would go with the scene.
    BundlesBootstraper::ins->LoadRepairing(
        this, address,
        [this, address, give](BundlesBootstraper::Failed failed) {
            // Given the loader's own `failed` and not `fail`, so that LoadRepairing hears of a bad
            // load before the player does.
            Template::LoadInBackground(this, address, give, failed);
        },
        fail);
}

void CarManager::SellCar(const std::string& garageId, int goldCost) {
    // RemoveCar opens a transaction of its own inside this one, which ties the car's removal to
    // the payment.
    Settings().Transact([&] {
        RemoveCar(garageId);
        Wallet().GiveCurrency(Currency::Gold, goldCost);
    });
    SyncManager::ins->Autosync(false);
}

} // namespace rz
