/*
 * Sells the selected garage car after repeated presses, at a price that is recalculated while the
 * dialog is open. A timer runs UpdatePrice, which stores the cost, and the last press refreshes it
 * once more before selling. Both steps do nothing until the car on show is the selected one.
 */
#include "economy/dealer/SellCarDialog.h"

#include "app/utilities/Digits.h"
#include "car/CarManager.h"
#include "data/sync/RestoredSave.h"
#include "data/sync/SyncManager.h"
#include "economy/checkout/ZanShopManager.h"
#include "economy/dealer/MyCarsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr int pressesToSell = 3;
constexpr float refreshSeconds = 0.1f;

// While another car loads, the current record is still that of the one before.
bool IsSelectedCarShown(const CarManager& cars) {
    // The count is tested first because an empty garage has no entry to look up.
    return cars.GetGarageCarsCount() > 0 &&
           cars.GetSimpleCarDataByIndex(cars.currentSelectedCarIndex).GarageID == cars.currentCarData.GarageID;
}

} // namespace

RZ_COMPONENT(SellCarDialog);

void SellCarDialog::OnOpen(const Params&) {
    CarManager& cars = *CarManager::ins;
    text->SetTranslated("Are you sure want to sell this car for");
    if (cars.GetGarageCarsCount() > 0) {
        Guard([&] { cars.CreateCarIcon(); });
        _picture->SetTexture(MyCarsDialog::PictureOf(cars.GetSimpleCarDataByIndex(cars.currentSelectedCarIndex)));
    }
    ShowPressesLeft();
    UpdatePrice();
    CallEvery(this, refreshSeconds, refreshSeconds, [this] { UpdatePrice(); });
}

void SellCarDialog::UpdatePrice() {
    const CarManager& cars = *CarManager::ins;
    if (IsClosed() || !IsSelectedCarShown(cars)) return;
    // Each division drops its remainder: items worth 65 and a car at 1001 give 32 + 250 = 282.
    cost = ZanShopManager::ins->CountSellCarCost() / 2 + cars.GetCarCost(cars.currentCarData.carID) / 4;
    coinsGetText->SetText(Digits::Grouped(cost));
}

void SellCarDialog::Yes() {
    CarManager& cars = *CarManager::ins;
    if (IsClosed() || !IsSelectedCarShown(cars)) return;
    // From 0, the first two presses show 2 and 1, and the third sells.
    if (++pushesCounter < pressesToSell) return ShowPressesLeft();
    // A restored backup may hold a car that was sold since.
    if (!RestoredSave::Allows()) return;
    UpdatePrice();
    // The sale comes before NextCarGarage, which moves on from the car whose id is read here.
    cars.SellCar(cars.currentCarData.GarageID, cost);
    SyncManager::ins->UploadTransaction("GARAGE SELL CAR", cost);
    cars.NextCarGarage();
    Close();
}

void SellCarDialog::ShowPressesLeft() {
    _pressesLeft->SetText(std::to_string(pressesToSell - pushesCounter));
}

} // namespace rz
