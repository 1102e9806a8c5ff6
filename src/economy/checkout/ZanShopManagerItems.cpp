/*
 * Finds what was added, changed or removed in lists of decals, accessories and rim parts, and puts
 * single entries back. Compare matches the entries of two lists by uID, while each caller supplies
 * the row's id, price and picture and its own test of equality. Restore goes the other way, from a
 * row's uID to the entry in the working copy. CheckAllRimParts also records whether the custom rim
 * itself differs.
 */
#include "economy/checkout/ZanShopManager.h"

#include <algorithm>

namespace rz {
namespace {

using enum ActionWithProduct;

constexpr int accessoryPrice = 10;
constexpr int rimPartPrice = 5;
// Held against a squared distance, so the tolerance is about 0.00001: a gap of 0.001 squares to
// 0.000001 and counts as a change.
constexpr float sameWithin = 9.9999994e-11f;

bool Same(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < sameWithin;
}

bool Same(Color a, Color b) {
    const Color gap = a - b;
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < sameWithin;
}

template <class Item>
bool SamePose(const Item& a, const Item& b) {
    return a.mirror == b.mirror && Same(a.position, b.position) && Same(a.rotation, b.rotation) &&
           Same(a.scale, b.scale);
}

// `priced` makes the row of an item that is new; any other change is free.
template <class Item, class Priced, class IsSame>
ZanShopManager::Rows Compare(const std::vector<Item>& tuned, const std::vector<Item>& saved, std::string_view noun,
                             Priced priced, IsSame isSame) {
    // With A and B saved, and B moved and C new in the working copy, the rows are Changed for B,
    // Add for C and Delete for A, and only C has a price.
    ZanShopManager::Rows rows;
    const auto add = [&](const Item& item, ActionWithProduct action, std::string_view verb) {
        TuningProduct& row = rows.emplace_back(priced(item));
        row.ProductName = fmt::format("{} {}", verb, noun);
        row.uID = item.uID;
        row.actionWithProduct = action;
        if (action != ADDED) row.GoldCost = 0;
    };
    for (const Item& item : tuned) {
        const auto before = std::ranges::find(saved, item.uID, &Item::uID);
        if (before == saved.end()) {
            add(item, ADDED, "Add");
        } else if (!isSame(item, *before)) {
            add(item, CHANGED, "Changed");
        }
    }
    for (const Item& item : saved) {
        if (std::ranges::find(tuned, item.uID, &Item::uID) == tuned.end()) add(item, REMOVED, "Delete");
    }
    return rows;
}

template <class Item>
void Restore(std::vector<Item>& tuned, const std::vector<Item>& saved, const TuningProduct& row) {
    // What to do follows from where the uID is found, not from the row's action: unsaved entries
    // go, deleted ones return at the end of the list, changed ones are overwritten in place.
    const auto before = std::ranges::find(saved, row.uID, &Item::uID);
    const auto now = std::ranges::find(tuned, row.uID, &Item::uID);
    if (before == saved.end()) {
        std::erase_if(tuned, [&](const Item& item) { return item.uID == row.uID; });
    } else if (now == tuned.end()) {
        tuned.push_back(*before);
    } else {
        now->Replace(*before);
    }
}

} // namespace

ZanShopManager::Rows ZanShopManager::CheckAllDecal(const CarTuningData& tuning,
                                                   const CarTuningData& originalCar) const {
    const auto priced = [this](const DecalData& decal) {
        const DecalAtlas* atlas = GetAtlasBySpriteID(decal.spriteID);
        return TuningProduct{.id = TuningDetailStates::DECALS,
                             .GoldCost = atlas ? atlas->cost : 0,
                             .sprite = GetSpriteByID(decal.spriteID)};
    };
    return Compare(tuning.decals, originalCar.decals, "Decal", priced, [&](const DecalData& a, const DecalData& b) {
        // The place in the list is the layer, so Compare must pass the vectors' own elements, not
        // copies. Deleting the first of two decals gives two free rows: the deletion, and the
        // other's move from index 1 to 0.
        const bool sameLayer = &a - tuning.decals.data() == &b - originalCar.decals.data();
        return sameLayer && SamePose(a, b) && Same(a.color, b.color) && a.bed == b.bed && a.inverse == b.inverse;
    });
}

ZanShopManager::Rows ZanShopManager::CheckAllAccessories(const CarTuningData& tuning,
                                                         const CarTuningData& originalCar) const {
    const auto priced = [this](const AccessoriesData&) {
        return TuningProduct{
            .id = TuningDetailStates::ACCESSORIES, .GoldCost = accessoryPrice, .sprite = accessoriesSprite};
    };
    return Compare(tuning.acesor, originalCar.acesor, "Accessories", priced, [](const auto& a, const auto& b) {
        return SamePose(a, b) && a.bed == b.bed && a.matType == b.matType && a.group == b.group;
    });
}

ZanShopManager::Rows ZanShopManager::CheckAllRimParts(const CarTuningData& tuning, const CarTuningData& originalCar) {
    const std::string rim = tuning.customRims.uID.value_or("");
    // Going from a rim to none sets the flag with an empty id; an unchanged rim clears both.
    rateCustomRim = rim != originalCar.customRims.uID.value_or("");
    uIDCustomRims = rateCustomRim ? rim : "";

    const auto priced = [this](const RimsPartData&) {
        return TuningProduct{.id = TuningDetailStates::CUSTOM_RIMS, .GoldCost = rimPartPrice, .sprite = rimsSprite};
    };
    return Compare(
        tuning.customRims.parts, originalCar.customRims.parts, "Rim Parts", priced,
        [](const auto& a, const auto& b) { return SamePose(a, b) && a.matType == b.matType && a.spin == b.spin; });
}

// True means that the paints differ. Only parts in the working copy's list are looked at, and one
// that the original lacks counts as changed.
bool ZanShopManager::ComparePaints(const CarTuningData& tuning, const CarTuningData& original) {
    if (!tuning.paintParams) return false;
    const std::vector<CarPaintParam> owned = original.paintParams.value_or(std::vector<CarPaintParam>());
    return std::ranges::any_of(*tuning.paintParams, [&](const CarPaintParam& paint) {
        const auto before = std::ranges::find(owned, paint.partType, &CarPaintParam::partType);
        return before == owned.end() || before->colorType != paint.colorType || !Same(before->color, paint.color);
    });
}

void ZanShopManager::RestoreItem(const TuningProduct& product) {
    // The baseline that FillShopCart compared these lists with, so an undone entry matches it
    // again.
    const CarTuningData stored = StoredBuild();
    if (product.id == TuningDetailStates::DECALS) return Restore(TunedBuild().decals, stored.decals, product);
    Restore(TunedBuild().acesor, stored.acesor, product);
}

} // namespace rz
