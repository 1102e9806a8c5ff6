/*
 * Lists stock rims, shows a chosen one on the car and sells it at once for gold or money.
 * OwnedBuild is what the car really has, while TunedBuild is the working copy with changes that
 * may be unpaid, from which the shown car is redrawn. SelectRim changes the working copy only for
 * the length of a redraw; Buy puts the rim into the save and both builds. Each ends in UpdateView,
 * which brings cells, prices and balances up to date.
 */
#include "economy/rims/BuyRimsDialog.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/Digits.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/checkout/ZanShopManager.h"
#include "economy/rims/RimItemView.h"
#include "economy/wallet/ICreditsManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "garage/hub/TuningDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// A custom rim would hide the stock one.
void Fit(CarTuningData& tuning, int rim) {
    tuning.rimsID = rim;
    tuning.customRims = {};
}

} // namespace

RZ_COMPONENT(BuyRimsDialog);

void BuyRimsDialog::OnOpen(const Params&) {
    rims = WheelCatalogue::Rims();
    // Filtered before the cells are made, so a car that blocks slab rims gets no cell for them.
    if (CarManager::ins->lastSpawnedCar->blockSlabsRims) std::erase_if(rims, std::mem_fn(&RimsInfo::slab));
    for (const RimsInfo& rim : rims) {
        _cells.push_back(viewPrefab->Instantiate(Content).GetComponent<RimItemView>());
        _cells.back()->SetView(*this, rim);
    }
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->PlayDetailsTuningAnimation(TuningDetailStates::RIMS);
    // A car with custom rims wears none from this list, so nothing is selected and the buy panel
    // stays hidden. UpdateView below is needed for that case, since SelectRim would have called
    // it.
    if (OwnedBuild().customRims.parts.empty()) SelectRim(OwnedBuild().rimsID);
    UpdateView();
}

void BuyRimsDialog::UpdateView() {
    for (const auto& cell : _cells)
        cell->ShowState(IsSelectedRim(cell->id), selectedRim && selectedRim->id == cell->id);
    _money->SetText(Digits::Grouped(Wallet().Money()));
    _gold->SetText(Digits::Grouped(Wallet().Gold()));
    // A fitted rim shows the note in place of the buy panel; without a selection both are hidden.
    const bool fitted = selectedRim && IsSelectedRim(selectedRim->id);
    buyPanel->SetActive(selectedRim && !fitted);
    _fittedNote->SetActive(fitted);
    if (!selectedRim) return;
    _name->SetTranslated(selectedRim->name);
    costMoneyText->SetText(Digits::Grouped(selectedRim->costMoney));
    costGoldText->SetText(Digits::Grouped(selectedRim->costGold));
}

void BuyRimsDialog::SelectRim(int id) {
    const auto rim = std::ranges::find(rims, id, &RimsInfo::id);
    // The id may be absent from the list, as when the car wears a slab rim that was filtered out.
    // Nothing is selected then, though the rim is still shown.
    selectedRim = rim == rims.end() ? std::nullopt : std::optional(*rim);

    // By way of the working copy, so that the rims on trial have the car's paint and sizes.
    const CarTuningData edited = TunedBuild();
    Fit(TunedBuild(), id);
    CarManager::ins->ApplyRimsAndTiresTuningDataToCurrentCar();
    // Put back after the redraw, or the rim on trial would stay in the working copy as an unpaid
    // change.
    TunedBuild() = edited;
    UpdateView();
}

bool BuyRimsDialog::IsSelectedRim(int id) const {
    // Custom parts take precedence: with any fitted, even the rim whose id matches does not count
    // as worn.
    return id == OwnedBuild().rimsID && OwnedBuild().customRims.parts.empty();
}

void BuyRimsDialog::BuySelectedRimForMoney() {
    Buy(Currency::Money, &RimsInfo::costMoney);
}

void BuyRimsDialog::BuySelectedRimForGold() {
    Buy(Currency::Gold, &RimsInfo::costGold);
}

void BuyRimsDialog::Buy(std::string_view currency, int RimsInfo::* price) {
    // CanAfford is tested last because it may open a dialog; the other two refusals are silent.
    if (!selectedRim || IsSelectedRim(selectedRim->id) || !Wallet().CanAfford(currency, *selectedRim.*price)) return;
    // A copy of the owned car, not of the working one, so other unpaid changes are not saved along
    // with the rim.
    CarData bought = OwnedCar();
    Fit(bought.Tuning(), selectedRim->id);
    // The payment and the saved rim belong together, hence one Transact around both.
    Settings().Transact([&] {
        Wallet().TakeCurrency(currency, *selectedRim.*price);
        CarManager::ins->SaveGarageCarTuning(bought);
    });
    // Both builds take the rim; if only one did, they would differ over something already paid
    // for.
    Fit(OwnedBuild(), selectedRim->id);
    Fit(TunedBuild(), selectedRim->id);
    UpdateView();
}

void BuyRimsDialog::BackButtonActions() {
    Dialogs().CloseAllDialogs();
    // The working copy no longer holds the rim on trial, so this redraw takes an unbought one off
    // the shown car.
    CarManager::ins->ApplyRimsAndTiresTuningDataToCurrentCar();
    ZanShopManager::ins->FillShopCart();
    if (ZanShopManager::ins->CarIsChanged()) return Dialogs().Open<TuningDialog>();
    Dialogs().Open<GarageSelectCarDialog>();
}

} // namespace rz
