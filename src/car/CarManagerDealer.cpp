/*
 * Leafs through the dealer's cars and sells them. shopCarsCounter picks an entry of shopCars,
 * while shopCarData holds the record of the car that has really appeared. That record is filled
 * when the car has loaded, and emptied when another is asked for or this one is bought. A purchase
 * needs the two to agree; it then takes the price and stores the car in one transaction before
 * going to the garage.
 */
#include "car/CarManager.h"

#include <algorithm>

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "car/CarSettings.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/SyncManager.h"
#include "economy/dealer/ShopCalculator.h"
#include "economy/wallet/ICreditsManager.h"

namespace rz {
namespace {

constexpr int unlistedCarCost = 125;

} // namespace

std::optional<ShopCarData> CarManager::GetCurrentCarShopData() const {
    // The list may be replaced by a shorter one while the counter stays as it was.
    if (shopCarsCounter < 0 || shopCarsCounter >= std::ssize(shopCars)) return {};
    return shopCars[shopCarsCounter];
}

std::string CarManager::ModelName(const std::string& carID) const {
    const auto entry = std::ranges::find(shopCars, carID, &ShopCarData::carID);
    if (entry != shopCars.end()) return entry->name;
    std::string name;
    for (const char letter : carID) {
        // "LowTruck" becomes "Low Truck". Capitals in a row are parted too, so "ABTruck" becomes
        // "A B Truck".
        if (!name.empty() && letter >= 'A' && letter <= 'Z') name += ' ';
        name += letter;
    }
    return name;
}

int CarManager::GetCostWithDiscount(const ShopCarData& entry) {
    return ShopCalculator::DiscountCost(entry.discount, entry.goldCost);
}

int CarManager::GetCarCost(const std::string& carID) const {
    const auto entry = std::ranges::find(shopCars, carID, &ShopCarData::carID);
    return entry == shopCars.end() ? unlistedCarCost : GetCostWithDiscount(*entry);
}

void CarManager::SpawnCarshopCar(Vector3 spawnPos, int index) {
    if (shopCars.empty()) return;
    const int count = static_cast<int>(shopCars.size());
    // With 5 cars, -1 gives 4 and 5 gives 0.
    shopCarsCounter = index < 0 ? count - 1 : index < count ? index : 0;
    // Emptied before the load starts, so that IsShopCarShown stays false, and nothing can be
    // bought, until the new car is there.
    shopCarData = {};
    SpawnCar(spawnPos, shopCars[shopCarsCounter].carID, {}, true, [](CarSettings& car) {
        car.CarInShopInit();
        UIManager::ins->Changed();
    });
    UIManager::ins->Changed();
}

bool CarManager::IsShopCarShown() const {
    const auto entry = GetCurrentCarShopData();
    return entry && !shopCarData.carID.empty() && entry->carID == shopCarData.carID;
}

void CarManager::BuySelectedCarForMoney() {
    // The discount applies to gold; the money price is taken as listed.
    if (IsShopCarShown()) BuySelectedCar(Currency::Money, GetCurrentCarShopData()->moneyCost);
}

void CarManager::BuySelectedCarForGold() {
    if (IsShopCarShown()) BuySelectedCar(Currency::Gold, GetCostWithDiscount(*GetCurrentCarShopData()));
}

void CarManager::BuySelectedCar(std::string_view currencyID, int price) {
    if (!Wallet().CanAfford(currencyID, price)) return;
    // Done before the transaction, so that the stored record carries the creator.
    SetCarCreator();
    Settings().Transact([&] {
        Wallet().TakeCurrency(currencyID, price);
        BuyCarAndChangeId(shopCarData);
    });
    // With the record emptied, a second press finds no shown car and buys nothing. The copy is
    // kept for the picture.
    const CarData bought = std::exchange(shopCarData, {});
    UIManager::ins->GoToGarage();
    UIManager::ins->QueueMessage("Purchase Completed", GetDefaultCarSprite(bought.carID));
    if (currencyID == Currency::Gold) SyncManager::ins->UploadTransaction("CAR DEALER", -price);
    SyncManager::ins->Autosync(false);
}

void CarManager::SetCarCreator() {
    std::string& creator = shopCarData.Tuning().creator;
    if (creator.empty()) creator = SocialManager::PlayerID();
}

} // namespace rz
