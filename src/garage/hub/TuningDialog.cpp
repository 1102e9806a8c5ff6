/*
 * Edits the tuned build in place: the price and privacy controls write straight into it, and each
 * of those changes ends in ShowCart, which brings the cart button and count up to date. OnStart
 * sets the controls from the build, and runs again once a stored build has replaced it. The editor
 * buttons all go through SwitchTo, which closes this window before it opens the next. The way back
 * leads to the checkout while the car is changed, and otherwise to the garage.
 */
#include "garage/hub/TuningDialog.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/TopPanelDialog.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/utilities/Digits.h"
#include "audio/engines/EngineSoundDialog.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/checkout/ShopDialog.h"
#include "economy/checkout/ZanShopManager.h"
#include "economy/rims/BuyRimsDialog.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/cloning/CloneProjectsDialog.h"
#include "garage/decals/lists/DecalsDialog.h"
#include "garage/details/TuningDetailsDialog.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "garage/paint/PaintCarDialog.h"
#include "garage/rims/dialogs/RimsDialog.h"
#include "garage/suspension/SuspensionSettingsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/OrbitCamera.h"

namespace rz {

RZ_COMPONENT(TuningDialog);

void TuningDialog::OnStart() {
    const bool loggedIn = SocialManager::IsLoggedIn();
    std::string& creator = OwnedBuild().creator;
    // `creator` refers into the owned build, so this marks the build itself. A creator that is
    // already there stays.
    if (loggedIn && creator.empty()) creator = SocialManager::PlayerID();
    for (const auto& control : {cloneCarButton, carForSalePanel, socialPanel, forSaleButton}) {
        control->SetActive(loggedIn);
    }
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->camOrbit->SetEnabled(true);

    ZanShopManager::ins->FillShopCart();
    // After LoadLastBuildSucces, this is the call that puts the loaded build on the shown car.
    CarManager::ins->ApplyTuningDataToCurrentCar();

    CarIsHidden = TunedBuild().isHidden;
    hideSocialCheckbox->SetActive(CarIsHidden);
    // The build has no flag for being on sale: a price above 0 says it. This has to be read before
    // UpdatePricesSlider, which sets the price to 0 while `carForSale` is false.
    carForSale = TunedBuild().minPrice > 0;
    UpdatePricesSlider();
    if (const auto topPanel = Dialogs().GetOpenedDialog<TopPanelDialog>()) topPanel->UpdateView();
}

void TuningDialog::ShowCart() {
    ZanShopManager& shop = *ZanShopManager::ins;
    shop.CheckPrivacyAndTradeCar();
    buttonShop->SetActive(shop.CarIsChanged());
    _cartCount->SetText(std::to_string(shop.shopCart.size()));
}

void TuningDialog::BackButtonActions() {
    if (ZanShopManager::ins->CarIsChanged()) return SwitchTo<ShopDialog>();
    SwitchTo<GarageSelectCarDialog>();
}

template <class Editor>
void TuningDialog::SwitchTo() {
    Close();
    Dialogs().Open<Editor>();
}

void TuningDialog::OpenPaintDialog() {
    SwitchTo<PaintCarDialog>();
}

void TuningDialog::OpenDetailsDialog() {
    SwitchTo<TuningDetailsDialog>();
}

void TuningDialog::OpenRimsDialog() {
    SwitchTo<BuyRimsDialog>();
}

void TuningDialog::OpenSuspensionSettingsDialog() {
    SwitchTo<SuspensionSettingsDialog>();
}

void TuningDialog::OpenEngineSoundDialog() {
    SwitchTo<EngineSoundDialog>();
}

void TuningDialog::OpenVinylsDialog() {
    SwitchTo<DecalsDialog>();
}

void TuningDialog::OpenAccessoriesDialog() {
    SwitchTo<AccessoriesDialog>();
}

void TuningDialog::OpenRimsEditorDialog() {
    SwitchTo<RimsDialog>();
}

void TuningDialog::OpenCloningDialog() {
    SwitchTo<CloneProjectsDialog>();
}

// Stores the tuned build as it stands, under the GarageID by which LoadLastBuildSucces looks it
// up.
void TuningDialog::SaveBuild() {
    Settings().SaveCarBuild(TunedCar().GarageID, TunedBuild());
    UIManager::ins->ShowSuccesMessage("Build saved! You can load it only on this device.");
}

// Asks first, because loading replaces the whole tuned build, along with what was changed since
// the save.
void TuningDialog::LoadLastBuild() {
    Dialogs().OpenWith<AreYouSureDialog>("Are you sure want load last build for this car ? ",
                                         Action(Owned(this, [this] { LoadLastBuildSucces(); })));
}

void TuningDialog::LoadLastBuildSucces() {
    std::optional<CarTuningData> build = Settings().LoadCarBuild(TunedCar().GarageID);
    // With no stored build for this car, the tuned build stays and no message appears.
    if (!build) return;
    UIManager::ins->ShowSuccesMessage("Build loaded!");
    TunedBuild() = std::move(*build);
    // The trade price and the privacy come with it, so their controls are set up anew.
    OnStart();
}

void TuningDialog::SetupCarForSale() {
    carForSale = !carForSale;
    UpdatePricesSlider();
}

void TuningDialog::OnUpdatePrice(float value) {
    // The cast drops the fraction, so 1500.7 becomes 1500. UpdatePricesSlider then holds the price
    // to its limits.
    TunedBuild().minPrice = static_cast<int>(value);
    UpdatePricesSlider();
}

void TuningDialog::UpdatePricesSlider() {
    const int least = CarManager::ins->minCarTradePrice;
    const int most = CarManager::ins->maxCarTradePrice;
    int& price = TunedBuild().minPrice;
    // The price is 0 or within the limits. With limits of 100 and 5000, a car just put up for sale
    // goes from 0 to 100, and 7200 becomes 5000. Taking it off sale forgets the price. The clamp
    // needs `least` to be no more than `most`.
    price = carForSale ? std::clamp(price, least, most) : 0;

    carForSaleCheckbox->SetActive(carForSale);
    pricePanel->SetActive(carForSale);
    carTradePriceSlider->SetRange(static_cast<float>(least), static_cast<float>(most));
    // Set without a notice, so that this write does not come back through OnUpdatePrice.
    carTradePriceSlider->SetValueWithoutNotify(static_cast<float>(price));
    minPriceTrade->SetText(Digits::Grouped(least));
    maxPriceTrade->SetText(Digits::Grouped(most));
    currentPriceTrade->SetText(Digits::Grouped(price));
    ShowCart();
}

void TuningDialog::HideCarFromOtherUsers() {
    CarIsHidden = !CarIsHidden;
    hideSocialCheckbox->SetActive(CarIsHidden);
    TunedBuild().isHidden = CarIsHidden;
    ShowCart();
}

} // namespace rz
