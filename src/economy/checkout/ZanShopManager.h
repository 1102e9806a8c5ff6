#pragma once

#include "car/records/CarData.h"
#include "economy/checkout/TuningProduct.h"
#include "garage/decals/DecalAtlas.h"
#include "platform/scene/Component.h"

namespace rz {

// The tuning checkout, which lasts for the whole run. It holds the working copy, and prices the difference between
// that and the owned car. The rows of decals, accessories and rim parts are in ZanShopManagerItems.cpp.
class ZanShopManager : public Component {
public:
    using Rows = std::vector<TuningProduct>;

    static inline Ref<ZanShopManager> ins;

    // What the editors work on; nothing of it is stored until it is paid for. CarManager replaces it whenever it
    // applies a record, so keep no pointer into its lists.
    CarData tunedCarData;
    Rows ProductsInfo;
    std::vector<DecalAtlas> decalsAtlases;
    // These three are as of the last FillShopCart. The id is empty when a custom rim was taken off.
    Rows shopCart;
    bool rateCustomRim = false;
    std::string uIDCustomRims;

    void OnCreate() override;

    void FillShopCart();
    // Brings only those two rows up to date.
    void CheckPrivacyAndTradeCar();
    bool CarIsChanged() const { return !shopCart.empty(); }
    // The gold that the working copy's change of this item costs; 0 while it is as owned.
    int PriceOfChange(TuningDetailStates item) const;
    // These change the working copy; the cart and the shown car are left to the caller.
    void RemoveTuning(const TuningProduct& product);
    void RevertAllTuning();
    // What the items on the current car add to its value, and a base.
    int CountSellCarCost();

    Rows CheckAllDecal(const CarTuningData& tuning, const CarTuningData& originalCar) const;
    Rows CheckAllAccessories(const CarTuningData& tuning, const CarTuningData& originalCar) const;
    Rows CheckAllRimParts(const CarTuningData& tuning, const CarTuningData& originalCar);
    static bool ComparePaints(const CarTuningData& tuning, const CarTuningData& original);

    // Null, and an empty sprite, for an id that the catalogue lacks.
    const DecalAtlas* GetAtlasBySpriteID(int id) const;
    Sprite GetSpriteByID(int id) const;
    int GetRimsCount() const;
    int GetTiresCount() const;

private:
    const TuningProduct& Product(TuningDetailStates id) const;
    void AddIfChanged(std::initializer_list<TuningDetailStates> items);
    static CarTuningData StoredBuild();
    void RestoreItem(const TuningProduct& product);

    Sprite rimsSprite;
    Sprite accessoriesSprite;

    BOOST_DESCRIBE_CLASS(ZanShopManager, (Component),
                         (tunedCarData, ProductsInfo, shopCart, rateCustomRim, uIDCustomRims), (),
                         (rimsSprite, accessoriesSprite))
};

// The working copy and the owned record of the car in the garage, and their builds.
CarData& TunedCar();
CarData& OwnedCar();
inline CarTuningData& TunedBuild() {
    return TunedCar().Tuning();
}
inline CarTuningData& OwnedBuild() {
    return OwnedCar().Tuning();
}

} // namespace rz
