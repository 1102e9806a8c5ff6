/*
 * Turns the difference between the working copy and the owned car into a list of rows with a gold
 * total, then either charges for it and saves it or throws it away. Init rebuilds the cart in
 * ZanShopManager, and the total and Buy read that same cart, so it must be filled before either is
 * used. Both ways out close this dialog and open the garage's car selection.
 */
#include "economy/checkout/ShopDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/Digits.h"
#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/SyncManager.h"
#include "economy/checkout/ShopItemView.h"
#include "economy/checkout/ZanShopManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(ShopDialog);

void ShopDialog::Init() {
    ZanShopManager& shop = *ZanShopManager::ins;
    shop.FillShopCart();
    totalCostText->SetText(Digits::Grouped(CalculateGoldCost()));
    TransformEx::Clear(content);
    for (const TuningProduct& product : shop.shopCart) {
        shopItemViewPrefab->Instantiate(content).GetComponent<ShopItemView>()->UpdateInfo(product, *this);
    }
    // Reached also from a row's RemoveTuning, so taking out the last row leaves the dialog.
    if (!shop.CarIsChanged()) return BackButtonActions();
    CarManager::ins->ApplyTuningDataToCurrentCar();
}

int ShopDialog::CalculateGoldCost() const {
    int total = 0;
    for (const TuningProduct& product : ZanShopManager::ins->shopCart) total += product.GoldCost;
    return total;
}

void ShopDialog::Buy() {
    // The total is fixed before the transaction, so the gold checked and the gold taken are the
    // same amount.
    const int total = CalculateGoldCost();
    if (IsClosed() || !Wallet().CanAfford(Currency::Gold, total)) return;
    // The creator is written only into a build without one, and before the save so that it is
    // stored with it.
    if (SocialManager::IsLoggedIn() && TunedBuild().creator.empty()) TunedBuild().creator = SocialManager::PlayerID();
    Settings().Transact([&] {
        Wallet().TakeCurrency(Currency::Gold, total);
        CarManager::ins->SaveGarageCarTuning(TunedCar());
    });
    // Each shared group once, however often it was put on.
    for (const std::string& group : std::exchange(AccessoriesManager::ins->setupedAccGroupsID, {})) {
        SyncManager::ins->RateAccGroup(group);
    }
    Close();
    Dialogs().Open<GarageSelectCarDialog>();

    SyncManager::ins->Autosync(false);
    const ZanShopManager& shop = *ZanShopManager::ins;
    // The id is empty when the custom rim was taken off.
    if (shop.rateCustomRim && !shop.uIDCustomRims.empty()) SyncManager::ins->RateRim(shop.uIDCustomRims);
}

void ShopDialog::RevertCarAndCloseDialog() {
    ZanShopManager::ins->RevertAllTuning();
    // The garage photographs the car as it finds it.
    CarManager::ins->ApplyTuningDataToCurrentCar();
    Close();
    Dialogs().Open<GarageSelectCarDialog>();
}

} // namespace rz
