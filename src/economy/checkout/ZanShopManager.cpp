/*
 * Compares the working copy with the owned car, item by item, and turns each difference into a
 * cart row with its price. One table of member pointers serves both the comparison and the
 * undoing, so the two cover the same members. Decals, accessories and rim parts are instead
 * compared entry by entry with the stored record. FillShopCart rebuilds the whole cart; changes
 * made afterwards do not show in it until it is brought up to date.
 */
#include "economy/checkout/ZanShopManager.h"

#include <algorithm>

#include "car/CarManager.h"
#include "platform/assets/Resources.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

using enum TuningDetailStates;
using Build = CarTuningData;

constexpr int baseSellValue = 25;

// Calls `visit` with the members that one row of the price table stands for.
template <class Visit>
void WithMembersOf(TuningDetailStates item, Visit visit) {
    // An item without a case never reaches `visit`: IsChanged then gives false, and RemoveTuning's
    // assignment does not run.
    switch (item) {
        // Nine members share one row, so changing cambBack alone or all of them costs the same
        // single price.
        case SUSPENSION_SETTINGS:
            return visit(&Build::cambBack, &Build::cambFront, &Build::beamsLenght, &Build::wbBack, &Build::wbFront,
                         &Build::lftBackDown, &Build::lftBackUp, &Build::lftFrontUp, &Build::lftFrontDown);
        case SPEED_AND_HANDLING:
            return visit(&Build::power, &Build::drift, &Build::driveW, &Build::steerAng, &Build::fSusSpd,
                         &Build::bSusSpd, &Build::srngStfns);
        case RIMS_SIZE:
            return visit(&Build::rimsSize, &Build::rimsSizeB, &Build::rimsWidthBack, &Build::rimsWidthFront);
        case RIMS: return visit(&Build::rimsID);
        case CURB_FEELERS: return visit(&Build::curbFeelers);
        case BED: return visit(&Build::bed);
        case INTERIOR: return visit(&Build::inter);
        case VISORS: return visit(&Build::Visor);
        case COOLERS: return visit(&Build::CoolerAir);
        case TIRES: return visit(&Build::TyreType);
        case CONTINENTAL_KITS: return visit(&Build::specialTuning);
        case WHEEL_ARCH: return visit(&Build::wheelArch);
        case SOUND_ENGINE: return visit(&Build::soundEngine);
        case PRIVACY: return visit(&Build::isHidden);
        case MIN_PRICE: return visit(&Build::minPrice);
        case PAINT: return visit(&Build::paintParams);
        case CUSTOM_RIMS: return visit(&Build::customRims);
        default: return;
    }
}

bool IsChanged(TuningDetailStates item) {
    // Paint has its own comparison, because colours count as equal within a tolerance.
    if (item == PAINT) return ZanShopManager::ComparePaints(TunedBuild(), OwnedBuild());
    bool changed = false;
    WithMembersOf(item, [&](auto... member) { changed = ((TunedBuild().*member != OwnedBuild().*member) || ...); });
    return changed;
}

int CountTemplates(std::string_view folder) {
    const auto isTemplate = [](const std::string& address) { return address.ends_with(".xml"); };
    return static_cast<int>(std::ranges::count_if(Resources::List(folder), isTemplate));
}

} // namespace

RZ_COMPONENT(ZanShopManager);

CarData& TunedCar() {
    return ZanShopManager::ins->tunedCarData;
}

CarData& OwnedCar() {
    return CarManager::ins->currentCarData;
}

void ZanShopManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    decalsAtlases = DecalAtlas::LoadAll();
}

const TuningProduct& ZanShopManager::Product(TuningDetailStates id) const {
    const auto row = std::ranges::find(ProductsInfo, id, &TuningProduct::id);
    // AddIfChanged and PriceOfChange ask only for changed items, so a missing row throws only once
    // that item differs.
    if (row == ProductsInfo.end()) throw Error("The price table lacks item {}", static_cast<int>(id));
    return *row;
}

CarTuningData ZanShopManager::StoredBuild() {
    // Looks the car up by garage id and falls back to the owned build when there is no record or
    // it has no tuning.
    const std::optional<CarData> stored = CarManager::ins->GetCarByGarageId(OwnedCar().GarageID);
    return stored && stored->tuning ? *stored->tuning : OwnedBuild();
}

void ZanShopManager::FillShopCart() {
    shopCart.clear();
    AddIfChanged({SUSPENSION_SETTINGS, SPEED_AND_HANDLING, RIMS, CURB_FEELERS, BED, INTERIOR, VISORS, COOLERS, TIRES,
                  CONTINENTAL_KITS, WHEEL_ARCH, SOUND_ENGINE, PRIVACY, MIN_PRICE});
    const Build stored = StoredBuild();
    for (const Rows& rows : {CheckAllDecal(TunedBuild(), stored), CheckAllAccessories(TunedBuild(), stored),
                             CheckAllRimParts(TunedBuild(), stored)}) {
        shopCart.insert(shopCart.end(), rows.begin(), rows.end());
    }
    AddIfChanged({RIMS_SIZE, PAINT});
}

void ZanShopManager::AddIfChanged(std::initializer_list<TuningDetailStates> items) {
    for (const TuningDetailStates item : items) {
        // The count keeps CheckPrivacyAndTradeCar from adding a second row for an item whose row
        // it left in place.
        if (IsChanged(item) && std::ranges::count(shopCart, item, &TuningProduct::id) == 0) {
            shopCart.push_back(Product(item));
        }
    }
}

void ZanShopManager::CheckPrivacyAndTradeCar() {
    std::erase_if(shopCart, [](const TuningProduct& row) {
        return (row.id == PRIVACY || row.id == MIN_PRICE) && !IsChanged(row.id);
    });
    AddIfChanged({PRIVACY, MIN_PRICE});
}

int ZanShopManager::PriceOfChange(TuningDetailStates item) const {
    return IsChanged(item) ? Product(item).GoldCost : 0;
}

void ZanShopManager::RemoveTuning(const TuningProduct& product) {
    // These rows undo one entry by uID. A rim part's row goes on to the table instead, so removing
    // one puts the whole owned customRims back.
    if (product.id == DECALS || product.id == ACCESSORIES) return RestoreItem(product);
    WithMembersOf(product.id, [](auto... member) { ((TunedBuild().*member = OwnedBuild().*member), ...); });
}

void ZanShopManager::RevertAllTuning() {
    tunedCarData.tuning = OwnedCar().tuning;
}

int ZanShopManager::CountSellCarCost() {
    const Build& build = OwnedBuild();
    int value = baseSellValue;
    // Against empty builds each entry counts as added and keeps its price: 3 accessories at 10 and
    // 2 rim parts at 5 give 25 + 30 + 10 = 65.
    for (const Rows& rows : {CheckAllDecal(build, {}), CheckAllAccessories(build, {}), CheckAllRimParts(build, {})}) {
        for (const TuningProduct& row : rows) value += row.GoldCost;
    }
    return value;
}

const DecalAtlas* ZanShopManager::GetAtlasBySpriteID(int id) const {
    // The range is half-open: with plusForCounter 100 and counterSeparator 150, id 149 belongs to
    // the atlas and 150 does not.
    const auto atlas = std::ranges::find_if(decalsAtlases, [id](const DecalAtlas& each) {
        return each.plusForCounter <= id && id < each.counterSeparator;
    });
    return atlas == decalsAtlases.end() ? nullptr : &*atlas;
}

Sprite ZanShopManager::GetSpriteByID(int id) const {
    const DecalAtlas* atlas = GetAtlasBySpriteID(id);
    if (!atlas) return {};
    // An id within the atlas's range may still have no decal, which gives an empty sprite.
    const auto decal = std::ranges::find(atlas->atlasDecals, id, &ShopDecalData::id);
    return decal == atlas->atlasDecals.end() ? Sprite() : decal->GetSprite();
}

int ZanShopManager::GetRimsCount() const {
    return CountTemplates("Rims");
}

int ZanShopManager::GetTiresCount() const {
    return CountTemplates("Tires");
}

} // namespace rz
