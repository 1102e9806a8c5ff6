#pragma once

#include <map>

#include "car/loading/CarFabric.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "economy/dealer/ShopCarData.h"

namespace rz {

class BaseCarController;
class CarSettings;
class Texture;

// Owns the garage's selection and the car on the screen, for the whole run. Showing cars is in CarManagerSpawning.cpp,
// and putting a record on one in CarManagerApplying.cpp.
class CarManager : public Component {
public:
    using CarCallback = std::function<void(CarSettings&)>;

    static inline Ref<CarManager> ins;

    Ref<CarSettings> lastSpawnedCar;
    Ref<CarSettings> lastSpawnedBot;
    // The player's own car in a location.
    Ref<CarSettings> myNetworkCar;
    Ref<BaseCarController> PlayerCarController;
    Ref<BaseCarController> OpponentCarController;

    // Each has an empty `carID` while there is none. The first is the record that was applied last, outside tuning.
    CarData currentCarData;
    CarData shopCarData;
    CarData socialProfileCarData;
    int currentSelectedCarIndex = 0;
    // The dealer's list.
    std::vector<ShopCarData> shopCars;
    int shopCarsCounter = 0;
    bool isActiveCarTrade = false;

    // Before the shown car is replaced.
    Event<> OnCarChanged;
    // After SpawnCar has set its car up, or could not.
    Event<> OnCarShown;
    Event<> OnCarLoadFailed;
    // After the player's car is set up in a location.
    Event<> OnPlayerCarSpawned;

    // In gold: the range of the least that an owner may ask for a car.
    int minCarTradePrice = 500;
    int maxCarTradePrice = 32000;

    // The rim sizes map onto the wheel colliders' radii.
    float wheelColliderSizeMin = 0.25f;
    float wheelColliderSizeMax = 1;
    float minRimSize = -0.2f;
    float maxRimSize = 0.4f;

    // The garage
    std::vector<SimpleCarData> SimpleCarDataList() const;
    void SetSimpleCarDataList(const std::vector<SimpleCarData>& garage);
    int GetGarageCarsCount() const { return static_cast<int>(SimpleCarDataList().size()); }
    void LoadCurrentCarIndex();
    void SaveCurrentCarIndex() const;
    // The first entry for an index outside the list. Throws an Error when the garage is empty.
    SimpleCarData GetSimpleCarDataByIndex(int index) const;
    std::optional<CarData> GetCarByGarageId(const std::string& GarageID) const;
    void NextCarGarage();
    void PreviousCarGarage();
    void SpawnCarGarageByIndex(int index);
    void SpawnCurrentCarGarage() { SpawnCarGarageByIndex(currentSelectedCarIndex); }
    // An entry that cannot be shown is passed over, forwards (1) or backwards (-1).
    void SpawnCurrentIndexCar(CarCallback onShown = {}, int way = 1);
    // For after the garage list was changed from outside; does nothing in any other scene.
    void ShowGarageAgain();

    // Cars that come and go
    // Stores the record under a new garage id, as the last and the selected car.
    // Under a new garage id, or under `garageId`.
    void BuyCarAndChangeId(CarData purchasedCar, std::string garageId = {});
    // One that was bought from another player.
    void GetFreeCar(const CarData& carData, bool goToGarage, std::string garageId = {});
    // Adds the model's stock car once that has loaded, whatever the scene. `settle`, such as taking a price, is stored
    // together with it and may refuse it. One of the other two follows, or `unbuildable` in place of `failed` and its
    // message when the bundles have no such model, so that trying again cannot help.
    void GiveCarById(const std::string& carID, Action succes = {}, Action failed = {},
                     std::function<bool()> settle = {}, Action unbuildable = {});
    // Both also forget the last hopping record.
    void SellCar(const std::string& garageId, int goldCost);
    void RemoveCar(const std::string& garageId);
    void CheckActiveCarTrading(std::function<void(bool)> successCallback = {});

    // The dealer
    // Calls back when a list that is not empty has replaced `shopCars`.
    void GetShopCarsFromDB(Action callbackSucces = {});
    std::optional<ShopCarData> GetCurrentCarShopData() const;
    static int GetCostWithDiscount(const ShopCarData& entry);
    // What players call the model. One that the dealer does not sell goes by its id, with a blank before each capital.
    std::string ModelName(const std::string& carID) const;
    // In gold; a model that the dealer lacks has a price too.
    int GetCarCost(const std::string& carID) const;
    // The index wraps at either end.
    void SpawnCarshopCar(Vector3 spawnPos, int index);
    void ShopNextCar(Vector3 spawnPos) { SpawnCarshopCar(spawnPos, shopCarsCounter + 1); }
    void ShopPreviousCar(Vector3 spawnPos) { SpawnCarshopCar(spawnPos, shopCarsCounter - 1); }
    // Not while it loads, nor once it is bought. Only then do the next two buy anything.
    bool IsShopCarShown() const;
    void BuySelectedCarForMoney();
    void BuySelectedCarForGold();

    // Records
    // Compacts the record, and stores it.
    void SaveGarageCarTuning(CarData& carData);
    static CarData& OptimizeCarMinimizeData(CarData& carData);
    // The record as it would be read back once stored.
    CarData CloneCarData(const CarData& data);
    // Of the shown car, if it is one of the player's own.
    void CreateCarIcon();
    // The picture of a model's stock car; null for an unknown one.
    static std::shared_ptr<Texture> GetDefaultCarSprite(const std::string& carID);

    // Showing cars. The callbacks go with the scene; wrap one in Owned to tie it to a window.
    // With no record, the model's own is applied. A later call cancels an earlier one.
    void SpawnCar(Vector3 spawnPos, const std::string& carID, std::optional<CarData> data, bool isAutodealer,
                  CarCallback onShown = {});
    void SpawnCurrentCarOnLocation(Vector3 spawnPos, Quaternion carRotation, bool blockControll, bool rotateWheels,
                                   CarCallback onSucess = {}, Action onFailed = {});
    void SpawnBot(CarData data, Vector3 pos, Quaternion carRotation, CarCallback succesBotCar = {},
                  Action onFailed = {});
    void SpawnOpponent(CarData data, Vector3 pos, Quaternion carRotation, CarCallback onSuccesCar = {},
                       Action onFailed = {});
    // A car with no record applied, and so no wheels yet.
    static CarSettings& PlaceCar(const Template& model, Vector3 position, Quaternion rotation = {});
    void DestroyCars();
    void DestroyLastSpawnedCars() { DestroyCars(); }
    void ShowCarBottomAndFreeze(bool active);
    bool LasSpawnedCarHasBad() const;

    // Applying records
    // Also replaces the checkout's working copy, and outside `tuning` the current record.
    void LoadAndApplyCarData(CarSettings& car, CarData data, bool tuning, bool combineAccessories, bool isAutodealer);
    // The whole build, on another player's car; this player's records stay as they are.
    static void ApplyToRemoteCar(CarSettings& car, const CarData& data) { ApplyToRival(Rival::Bot, car, data); }
    void ApplyTuningDataToCurrentCar();
    void ApplyRimsAndTiresTuningDataToCurrentCar();
    static void SetupSpecialTuning(const CarData& data, CarSettings& car);
    static void SetupVisor(const CarData& data, CarSettings& car);
    static void SetupCooler(const CarData& data, CarSettings& car);
    static void SetupWheelArch(const CarData& data, CarSettings& car);
    static void SetupInterior(const CarData& data, CarSettings& car);
    static void SetupBed(const CarData& data, CarSettings& car);
    static void SetupCurbFeelers(const CarData& data, CarSettings& car);
    static void SetupCarSound(const CarData& data, CarSettings& car);

    void OnCreate() override;

private:
    enum class Rival { Bot, OnlineOpponent };

    void BuySelectedCar(std::string_view currencyID, int price);
    void SetCarCreator();
    void SpawnRival(Rival rival, CarData data, Vector3 pos, Quaternion carRotation, CarCallback done, Action onFailed);
    static void ApplyToRival(Rival rival, CarSettings& car, CarData data);
    static void SetupParts(const CarData& data, CarSettings& car);

    CarFabric _pendingCar;
    // By garage id: what each icon that was made in this run shows.
    std::map<std::string, CarData> _photographed;

    BOOST_DESCRIBE_CLASS(CarManager, (Component),
                         (lastSpawnedCar, lastSpawnedBot, PlayerCarController, OpponentCarController, currentCarData,
                          shopCarData, socialProfileCarData, currentSelectedCarIndex, shopCars, shopCarsCounter,
                          isActiveCarTrade, wheelColliderSizeMin, wheelColliderSizeMax, minRimSize, maxRimSize),
                         (), ())
};

} // namespace rz
