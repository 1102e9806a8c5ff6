/*
 * Steps the chosen item of the tuned build and shows the outcome. ChangeState sets `currentState`,
 * on which Step and ShowChoice branch in the same order: rims, tires, one of several pieces, then
 * a fitted-or-not switch. Step writes straight into the build, has CarManager apply it to the car
 * and then refreshes the label, picture and price.
 */
#include "garage/details/TuningDetailsDialog.h"

#include <algorithm>

#include "app/utilities/Digits.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/details/WheelCatalogue.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

using enum TuningDetailStates;

// What a car wears when it has no template for an id.
constexpr int fallbackWheelPart = 1;

// Both ends belong to the range. From 0 to 3, a step forward from 3 gives 0 and a step back from 0
// gives 3. A stored value far above the range, such as 9, comes back to 3 on a step back and to 0
// on a step forward.
int Stepped(int value, int way, int first, int last) {
    value += way;
    return value > last ? (way > 0 ? first : last) : value < first ? last : value;
}

// One of several pieces of the model, or -1 for none.
struct Piece {
    // Refers into the tuned build, so assigning to it changes the build itself.
    int& index;
    int count;
};

std::optional<Piece> PieceOf(TuningDetailStates item) {
    const CarSettings& car = *CarManager::ins->lastSpawnedCar;
    switch (item) {
        case COOLERS: return Piece{TunedBuild().CoolerAir, static_cast<int>(car.coolers.size())};
        case CONTINENTAL_KITS: return Piece{TunedBuild().specialTuning, static_cast<int>(car.specialTuning.size())};
        case VISORS: return Piece{TunedBuild().Visor, static_cast<int>(car.visors.size())};
        default: return {};
    }
}

// Null for an item that is not a switch, which lets the callers' chains of conditions end without
// doing anything.
bool* SwitchOf(TuningDetailStates item) {
    switch (item) {
        case WHEEL_ARCH: return &TunedBuild().wheelArch;
        case CURB_FEELERS: return &TunedBuild().curbFeelers;
        case INTERIOR: return &TunedBuild().inter;
        case BED: return &TunedBuild().bed;
        default: return nullptr;
    }
}

} // namespace

RZ_COMPONENT(TuningDetailsDialog);

// Offers only the items that the car has parts for. Without a spawned car it stops before
// ShowChoice, whose helper PieceOf dereferences the car.
void TuningDetailsDialog::UpdateView() {
    const Ref<CarSettings> car = CarManager::ins->lastSpawnedCar;
    if (!car) return;
    detailContinentalKit->SetActive(!car->specialTuning.empty());
    detailVisor->SetActive(!car->visors.empty());
    detailCooler->SetActive(!car->coolers.empty());
    detailwheelArc->SetActive(static_cast<bool>(car->backWheelArch));
    bed->SetActive(static_cast<bool>(car->bedBody));
    interior->SetActive(static_cast<bool>(car->interior));
    ShowChoice();
}

void TuningDetailsDialog::ChangeState(TuningDetailStates state) {
    // Set before UpdateView, because ShowChoice reads it to decide what to display.
    currentState = state;
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->PlayDetailsTuningAnimation(state);
    UpdateView();
}

void TuningDetailsDialog::Step(int way) {
    CarTuningData& tuning = TunedBuild();
    if (currentState == RIMS) {
        way > 0 ? ChangeRimsPlus(tuning) : ChangeRimsMinus(tuning);
        // Custom rims take precedence in ShowChoice, so they are cleared for the stock rim just
        // chosen to be shown.
        tuning.customRims = {};
        CarManager::ins->ApplyRimsAndTiresTuningDataToCurrentCar();
    } else if (currentState == TIRES) {
        tuning.TyreType = Stepped(tuning.TyreType, way, 0, ZanShopManager::ins->GetTiresCount());
        CarManager::ins->ApplyRimsAndTiresTuningDataToCurrentCar();
    } else if (const std::optional<Piece> piece = PieceOf(currentState)) {
        // Index -1 is part of the cycle: with three pieces, forward from 2 gives -1, or nothing
        // fitted. With no pieces the range is -1 to -1 and the index stays there.
        piece->index = Stepped(piece->index, way, -1, piece->count - 1);
        CarManager::ins->ApplyTuningDataToCurrentCar();
    } else if (bool* fitted = SwitchOf(currentState)) {
        *fitted = !*fitted;
        CarManager::ins->ApplyTuningDataToCurrentCar();
    }
    ShowChoice();
}

void TuningDetailsDialog::ChangeRimsPlus(CarTuningData& tuning) const {
    // Steps at least once and then on past blocked rims: if 4 and 5 are blocked, 3 is followed by
    // 6.
    do {
        tuning.rimsID = Stepped(tuning.rimsID, 1, 0, ZanShopManager::ins->GetRimsCount());
    } while (IsBlockedRim(tuning.rimsID));
}

void TuningDetailsDialog::ChangeRimsMinus(CarTuningData& tuning) const {
    do {
        tuning.rimsID = Stepped(tuning.rimsID, -1, 0, ZanShopManager::ins->GetRimsCount());
    } while (IsBlockedRim(tuning.rimsID));
}

bool TuningDetailsDialog::IsBlockedRim(int id) const {
    // Rim 0 is always allowed, so that the arrows find an end.
    return id != 0 && CarManager::ins->lastSpawnedCar->blockSlabsRims && std::ranges::count(slabsRims, id) > 0;
}

void TuningDetailsDialog::ShowChoice() {
    // Hidden first, since only ShowWheelPart turns it on again; the other items have no picture.
    _picture->Object().SetActive(false);
    if (currentState == RIMS && !TunedBuild().customRims.parts.empty()) {
        _choice->SetTranslated("Custom rims");
    } else if (currentState == RIMS) {
        ShowWheelPart(WheelCatalogue::Rims(), TunedBuild().rimsID);
    } else if (currentState == TIRES) {
        ShowWheelPart(WheelCatalogue::Tires(), TunedBuild().TyreType);
    } else if (const std::optional<Piece> piece = PieceOf(currentState)) {
        // The index counts from 0 and the label from 1, so index 0 of three pieces reads as style
        // 1 of 3.
        _choice->SetTranslated(piece->index < 0 ? "Not fitted" : "Style {0} of {1}", piece->index + 1, piece->count);
    } else if (const bool* fitted = SwitchOf(currentState)) {
        _choice->SetTranslated(*fitted ? "Fitted" : "Not fitted");
    }

    const int price = ZanShopManager::ins->PriceOfChange(currentState);
    _priceTag->SetActive(price > 0);
    _price->SetText(Digits::Grouped(price));
}

void TuningDetailsDialog::ShowWheelPart(const std::vector<RimsInfo>& catalogue, int id) {
    // With 30 entries, an id of 40 or -1 shows entry 1. The callers pass a temporary catalogue
    // that lives only until this call returns, so no reference to `part` may be kept.
    const RimsInfo& part = catalogue.at(id >= 0 && id < std::ssize(catalogue) ? id : fallbackWheelPart);
    _choice->SetTranslated(part.name);
    _picture->SetPicture(part.icon);
    _picture->Object().SetActive(true);
}

} // namespace rz
