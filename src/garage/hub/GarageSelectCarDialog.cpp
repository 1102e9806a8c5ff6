/*
 * Runs the choice of a car in the garage. Opening loads the selected index and spawns that car,
 * the arrows move the selection through CarManager, and closing saves the index. UpdateView
 * derives the buttons, counter and name from the list of owned cars and that index, then looks for
 * the best shop discount. The remaining methods lead to other dialogs and differ in what they
 * close first.
 */
#include "garage/hub/GarageSelectCarDialog.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/MainMenuDialog.h"
#include "app/navigation/INavigationManager.h"
#include "car/CarManager.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/dealer/CarShopDialog.h"
#include "economy/dealer/MyCarsDialog.h"
#include "economy/dealer/SellCarDialog.h"
#include "economy/gifts/GiftsManager.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/hub/PhotoDialog.h"
#include "garage/hub/TuningDialog.h"
#include "modes/events/SelectEventDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/OrbitCamera.h"

namespace rz {

RZ_COMPONENT(GarageSelectCarDialog);

void GarageSelectCarDialog::OnOpen(const Params&) {
    AccessoriesManager::ins->setupedAccGroupsID.clear();
    GiftsManager::ins->CheckGifts();
    // Has to precede SpawnCurrentCarGarage, which works on the current car.
    CarManager::ins->LoadCurrentCarIndex();
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->camOrbit->SetEnabled(true);
    CarManager::ins->SpawnCurrentCarGarage();
    UIManager::ins->Changed();
}

void GarageSelectCarDialog::OnDialogClose() {
    CarManager::ins->SaveCurrentCarIndex();
}

void GarageSelectCarDialog::UpdateView() {
    const std::vector<SimpleCarData> cars = Settings().SimpleGarageCarsList.Get();
    const int count = static_cast<int>(cars.size());
    const int index = CarManager::ins->currentSelectedCarIndex;
    for (const auto& button : {_tuningCars, _mapButton, _photoButton}) button->SetActive(count > 0);
    // Switching and selling need a second car, so with one car left the sell button is hidden,
    // while tuning, map and photo stay available.
    for (const auto& button : {_selectCarButtons, sellCarButton}) button->SetActive(count > 1);
    // Index 2 of five cars reads as 3/5, and an empty garage as 0/0.
    carsCountText->SetText(fmt::format("{}/{}", count > 0 ? index + 1 : 0, count));
    // The index is kept apart from the list, so it is checked before use; outside the list a
    // general title stands in for the name.
    if (index >= 0 && index < count) {
        _carName->SetText(CarManager::ins->ModelName(cars[index].id));
    } else {
        _carName->SetTranslated("Garage");
    }
    FindDiscount();
}

// Keeps the largest discount among the cars unlocked at the player's level. The comparison is
// strict, so of two equal discounts the earlier car stays. At level 5, a car with 30% that unlocks
// at 8 loses to one with 10% that unlocks at 3.
void GarageSelectCarDialog::FindDiscount() {
    const int level = GameManager::ins->GetCurrentLevel();
    discountCar = {};
    for (const ShopCarData& car : CarManager::ins->shopCars) {
        if (car.unlockLevel <= level && car.discount > discountCar.discount) discountCar = car;
    }
    discountIcon->SetActive(discountCar.discount > 0);
    carDiscountPercent->SetText(fmt::format("{}%", discountCar.discount));
}

void GarageSelectCarDialog::BackButtonActions() {
    Close();
    Dialogs().Open<MainMenuDialog>();
}

void GarageSelectCarDialog::NextCar() {
    CarManager::ins->NextCarGarage();
    // Comes after the switch, because the counter and the name are read from the new index.
    UpdateView();
}

void GarageSelectCarDialog::PreviousCar() {
    CarManager::ins->PreviousCarGarage();
    UpdateView();
}

void GarageSelectCarDialog::OpenCarsList() {
    if (CarManager::ins->GetGarageCarsCount() == 0) return;
    Dialogs().Open<MyCarsDialog>();
}

void GarageSelectCarDialog::OpenPhotoDialog() {
    Dialogs().CloseAllDialogs();
    Dialogs().Open<PhotoDialog>();
}

void GarageSelectCarDialog::OpenTuningDialog() {
    // Until the car has loaded, the working copy is still that of the one before.
    if (!CarManager::ins->lastSpawnedCar) return;
    Dialogs().CloseAllExcluding("TopPanelDialog");
    Dialogs().Open<TuningDialog>();
}

void GarageSelectCarDialog::OpenSellCar() {
    // The callback lets a sale refresh the counter, name and buttons here, as they depend on the
    // number of cars.
    Dialogs().Open<SellCarDialog>(false, Owned(this, [this] { UpdateView(); }));
}

void GarageSelectCarDialog::OpenCarShop() {
    // Closing comes first, since after the last line it would take CarShopDialog down as well.
    Dialogs().CloseAllDialogs();
    Navigation().To("Hangar").GoBundledScene();
    Dialogs().Open<CarShopDialog>();
}

void GarageSelectCarDialog::GoToMap() {
    Dialogs().Open<SelectEventDialog>();
}

} // namespace rz
