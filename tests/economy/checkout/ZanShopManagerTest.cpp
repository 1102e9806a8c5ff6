/*
 * Changes the working copy of a car's tuning, fills the shop's cart and compares its rows and gold
 * prices with literal lists. A row stands for a difference between the working copy and the owned
 * build, so dropping rows has to bring the two together again. The cart lives in a shop manager
 * reached through a static pointer, and the helper fills it anew before each reading.
 */
#include "economy/checkout/ZanShopManager.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using Names = std::vector<std::string>;

// A new decal with this id costs 2 gold: it gives the row "Add Decal 2", and three of them add 3 *
// 2 to the car's value.
constexpr int twoGoldDecal = 800;

class CheckoutTest : public CarTest {
protected:
    // The car has the decals and the accessories a, b and c.
    CheckoutTest() {
        CarData record = StockRecord();
        for (const char* id : {"a", "b", "c"}) {
            record.Tuning().decals.push_back(DecalData::New(id, twoGoldDecal, DecalSide::LEFT));
            record.Tuning().acesor.push_back({.id = 1, .uID = id});
        }
        // The same record is owned and shown, so the cart starts empty and a later row can only
        // come from what the test changed.
        Own(record);
        Show(record);
    }

    Names Cart() {
        shop.FillShopCart();
        Names rows;
        for (const TuningProduct& row : shop.shopCart)
            rows.push_back(fmt::format("{} {}", row.ProductName, row.GoldCost));
        return rows;
    }

    ZanShopManager& shop = *ZanShopManager::ins;
};

TEST_F(CheckoutTest, EveryAspectHasItsRowInOrderAndIsRestoredByDroppingIt) {
    EXPECT_EQ(Cart(), Names());
    CarTuningData& build = Tuned();
    // With the fields below, 34 values change but only 17 rows come out, because related fields
    // share a row. A step of 0.01 is enough to count as a change.
    for (float* value : {&build.cambBack, &build.cambFront, &build.beamsLenght, &build.wbBack, &build.wbFront,
                         &build.lftBackDown, &build.lftBackUp, &build.lftFrontUp, &build.lftFrontDown, &build.fSusSpd,
                         &build.bSusSpd, &build.srngStfns, &build.rimsSize, &build.rimsSizeB, &build.rimsWidthBack,
                         &build.rimsWidthFront, &build.paintParams->front().color.g}) {
        *value += 0.01f;
    }
    for (int* value : {&build.power, &build.driveW, &build.steerAng, &build.rimsID, &build.Visor, &build.CoolerAir,
                       &build.TyreType, &build.specialTuning, &build.minPrice}) {
        ++*value;
    }
    for (bool* flag : {&build.drift, &build.curbFeelers, &build.bed, &build.inter, &build.wheelArch, &build.isHidden}) {
        *flag = !*flag;
    }
    build.soundEngine = "3";
    build.customRims = {"rim1", {{.uID = "hub"}}};

    EXPECT_EQ(Cart(), (Names{"Suspension settings 0", "Speed and handling 0", "Rims 20", "Curb Feelers 15",
                             "Truck bed 10", "Interior 5", "Visor 0", "Cooler 30", "Tires 10", "Continental Kit 30",
                             "Wheel Arch 10", "Engine sound 15", "HIDE FROM OTHER USERS 0", "MIN TRADE PRICE 0",
                             "Add Rim Parts 5", "Rims Size 0", "Paint 0"}));
    EXPECT_EQ(shop.uIDCustomRims, "rim1");
    // Walks a copy, because Cart() refills shopCart inside the loop and would pull the rows from
    // under the iteration.
    for (const TuningProduct& row : std::vector(shop.shopCart)) {
        const size_t before = Cart().size();
        shop.RemoveTuning(row);
        EXPECT_EQ(Cart().size(), before - 1) << row.ProductName;
    }
    // Comparing the whole build also covers the fields that have no row of their own, which a
    // count of rows would miss.
    EXPECT_EQ(Tuned(), OwnedBuild());
    EXPECT_FALSE(shop.rateCustomRim);
}

// The choice between the cloud and the device takes the car away, and may open over the checkout.
TEST_F(CheckoutTest, TheCartFindsNoCarToShowItOnOnceTheCarIsGone) {
    Cars().DestroyLastSpawnedCars();
    Run(0.1);
    ASSERT_FALSE(Cars().lastSpawnedCar);
    EXPECT_NO_THROW(Cars().ApplyTuningDataToCurrentCar());
    EXPECT_NO_THROW(Cars().ApplyRimsAndTiresTuningDataToCurrentCar());
}

TEST_F(CheckoutTest, OnlyNewItemsCostGold) {
    Tuned().decals[0].color = Colors::Black;
    // Too small to count: two decals are touched here, but only one "Changed Decal" row is
    // expected.
    Tuned().decals[1].position.x += 1e-6f;
    // Items are matched by uID, so a new uID reads as one item added and one deleted. Only the
    // added one costs: 2 for the decal, 10 for the accessory.
    Tuned().decals[2].uID = "new";
    Tuned().acesor[0].uID = "new";
    Tuned().acesor[2].mirror = true;
    EXPECT_EQ(Cart(), (Names{"Changed Decal 0", "Add Decal 2", "Delete Decal 0", "Add Accessories 10",
                             "Changed Accessories 0", "Delete Accessories 0"}));
    for (const TuningProduct& row : std::vector(shop.shopCart)) shop.RemoveTuning(row);
    EXPECT_EQ(Cart(), Names());

    // Dropping a row does not undo a change of layer.
    std::swap(Tuned().decals[0], Tuned().decals[1]);
    EXPECT_EQ(Cart(), Names(2, "Changed Decal 0"));
    shop.RemoveTuning(shop.shopCart[0]);
    EXPECT_EQ(Cart().size(), 2u);
}

TEST_F(CheckoutTest, ItemsAddTheirPriceToACarsValue) {
    OwnedBuild().customRims.parts = {{.uID = "hub"}, {.uID = "spoke"}};
    OwnedBuild().decals.push_back(DecalData::New("unknown", -7, DecalSide::TOP));
    // The car itself counts 25, the decals 6, the accessories 30 and the two rim parts 10, which
    // makes 71. The decal with the id -7 adds nothing.
    EXPECT_EQ(shop.CountSellCarCost(), 25 + 3 * 2 + 3 * 10 + 2 * 5);
}

} // namespace
} // namespace rz
