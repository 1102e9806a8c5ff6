/*
 * Shows the dealer's current car and passes browsing, buying and unlocking on to CarManager, the
 * settings and the wallet. UpdateView reads the car anew each time and keeps nothing of it, so it
 * has to run again after the car, the level or an unlock changes. Purchases go through a
 * confirmation dialog, whose callback does the work after the player agrees.
 */
#include "economy/dealer/CarShopDialog.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/utilities/Digits.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// Takes the CarManager method to call, so that both currencies share one check and one question;
// nothing is bought unless the callback runs.
void AskToBuy(void (CarManager::*buy)()) {
    if (!CarManager::ins->IsShopCarShown()) return;
    Dialogs().OpenWith<AreYouSureDialog>("Are you sure want to buy this car?", [buy] { (*CarManager::ins.*buy)(); });
}

} // namespace

RZ_COMPONENT(CarShopDialog);

void CarShopDialog::UpdateView() {
    if (IsClosed()) return;
    const CarManager& cars = *CarManager::ins;
    const std::optional<ShopCarData> car = cars.GetCurrentCarShopData();
    _emptyNote->SetActive(cars.shopCars.empty());
    _offer->Object().SetActive(car.has_value());
    if (!car) return;

    for (const auto& [label, amount] : {std::pair(unlockNowCost, car->goldForUnlockNow),
                                        {goldCost, car->goldCost},
                                        {oldGoldCost, car->goldCost},
                                        {moneyCost, car->moneyCost},
                                        {newCostWithDiscount, CarManager::GetCostWithDiscount(*car)}}) {
        label->SetText(Digits::Grouped(amount));
    }
    carUnlockLevel->SetTranslated("<color=#FF4858FF> {0} </color> LEVEL", car->unlockLevel);
    normalCostPanel->SetActive(car->discount <= 0);
    discountCostPanel->SetActive(car->discount > 0);
    discount->SetText(fmt::format("{}%", car->discount));
    carName->SetText(car->name);
    // The counter starts at 0, so the first of 12 cars reads 1/12.
    carCounterText->SetText(fmt::format("{}/{}", cars.shopCarsCounter + 1, cars.shopCars.size()));

    // With unlockLevel 5, a player at level 3 sees the lock unless the car was unlocked before.
    const bool open = GameManager::ins->GetCurrentLevel() >= car->unlockLevel || Settings().IsOpenedCar(car->carID);
    carBuyPanel->SetActive(open);
    carLockPanel->SetActive(!open);
    _offer->interactable = cars.IsShopCarShown();
}

void CarShopDialog::BackButtonActions() {
    CarManager::ins->shopCarData = {};
    UIManager::ins->GoToGarage();
}

void CarShopDialog::SpawnFirstCar() {
    CarManager::ins->SpawnCarshopCar(carSpawnPosition, 0);
}

void CarShopDialog::NextCar() {
    CarManager::ins->ShopNextCar(carSpawnPosition);
}

void CarShopDialog::PreviousCar() {
    CarManager::ins->ShopPreviousCar(carSpawnPosition);
}

void CarShopDialog::BuyCarForGold() {
    AskToBuy(&CarManager::BuySelectedCarForGold);
}

void CarShopDialog::BuyCarForMoney() {
    AskToBuy(&CarManager::BuySelectedCarForMoney);
}

void CarShopDialog::UnlockSelectedCarForGold() {
    if (!CarManager::ins->IsShopCarShown()) return;
    // A copy, so the callback charges for the car that was asked about even if another is shown by
    // then.
    const ShopCarData car = *CarManager::ins->GetCurrentCarShopData();
    if (!Wallet().CanAfford(Currency::Gold, car.goldForUnlockNow)) return;
    Dialogs().OpenWith<AreYouSureDialog>("Are you sure want to unlock this car?", [car] {
        // Tested on the answer too: an opened car is not charged twice, and the gold may have been
        // spent since the question.
        if (Settings().IsOpenedCar(car.carID) || !Wallet().CanAfford(Currency::Gold, car.goldForUnlockNow)) return;
        Settings().Transact([&] {
            Settings().SetOpenedCar(car.carID);
            Wallet().TakeCurrency(Currency::Gold, car.goldForUnlockNow);
        });
    });
}

} // namespace rz
