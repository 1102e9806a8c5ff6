/*
 * Exercises the dealer's prices, purchases, sales, timed offers and car icons through the live
 * managers and dialogs. Cars load over several frames, so several tests act while a load is still
 * running, then let frames pass and compare the garage and the wallet. The expected balances start
 * from 1000 gold and 50000 money.
 */
#include "app/messages/SuccesOrErrorDialog.h"
#include "economy/dealer/MyCarsDialog.h"
#include "economy/dealer/SellCarDialog.h"
#include "economy/offers/ExclusiveManager.h"
#include "economy/wallet/NotEnoughDialog.h"
#include "platform/core/Files.h"
#include "platform/gl/Texture.h"
#include "support/ShopsTest.h"

namespace rz {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using DealerTest = ShopsTest;

TEST_F(DealerTest, DiscountsRoundUpAndAnUnlistedModelHasAPrice) {
    // A costs 300 less 33%, which is 201, and its second entry at 1 is ignored because the first
    // match counts. B comes to 112.5 and rounds up to 113. A negative discount leaves C at its
    // full 100.
    Cars().shopCars = {{"", "A", 0, 300, 33}, {"", "B", 0, 125, 10}, {"", "C", 0, 100, -20}, {"", "A", 0, 1, 0}};
    EXPECT_EQ(Cars().GetCarCost("A"), 201);
    EXPECT_EQ(Cars().GetCarCost("B"), 113);
    EXPECT_EQ(Cars().GetCarCost("C"), 100);
    EXPECT_EQ(Cars().GetCarCost("D"), 125);
}

TEST_F(DealerTest, EveryCarOnSaleExists) {
    for (const ShopCarData& car : Cars().shopCars) EXPECT_TRUE(CarManager::GetDefaultCarSprite(car.carID)) << car.carID;
    ExclusiveManager& offers = *ExclusiveManager::ins;
    for (size_t i = 0; i < offers.exclusivesList.size(); ++i) {
        offers.ChangeExclusive();
        EXPECT_TRUE(offers.GetExclusiveBigSprite() && offers.GetExclusiveSmallSprite()) << offers.data.carID;
    }
}

TEST_F(DealerTest, OnlyTheCarOnShowIsBoughtAndOnlyOnce) {
    const auto buyBothWays = [] {
        Cars().BuySelectedCarForGold();
        Cars().BuySelectedCarForMoney();
    };
    // With an empty catalogue there is no car to show, so both purchases must pass without effect.
    const std::vector<ShopCarData> catalogue = std::exchange(Cars().shopCars, {});
    Cars().SpawnCarshopCar({}, 0);
    buyBothWays();

    Cars().shopCars = catalogue;
    Cars().SpawnCarshopCar({}, 0);
    ASSERT_TRUE(RunUntil([] { return Cars().IsShopCarShown(); }));
    // The next car starts to load here, so the purchases that follow fall between two cars and
    // must buy neither.
    Cars().ShopNextCar({});
    buyBothWays();
    EXPECT_THAT(Garage(), IsEmpty());

    ASSERT_TRUE(RunUntil([] { return Cars().IsShopCarShown(); }));
    // The gold purchase comes first and takes 170 of the 1000. The money purchase then finds the
    // car already bought and leaves the 50000 whole.
    buyBothWays();
    EXPECT_THAT(Garage(), ElementsAre("Gumdrop"));
    EXPECT_EQ(Wallet().Gold(), 830);
    EXPECT_EQ(Wallet().Money(), 50000);
}

TEST_F(DealerTest, AGivenCarLeavesTheShownOneAloneAndSurvivesOtherLoads) {
    int given = 0;
    // Adding the garage's size checks two things at once: 1 means that the callback ran once and
    // that the car was already in the garage. A call made too early would add 0, and a second call
    // would make the sum 2.
    Cars().GiveCarById("Moonbeam", [&] { given += static_cast<int>(Garage().size()); });
    Cars().SpawnCar({}, "Sorbet", {}, false);
    RunFrames(5);
    EXPECT_EQ(given, 1);
    EXPECT_THAT(Garage(), ElementsAre("Moonbeam"));
    EXPECT_EQ(Cars().currentCarData.carID, "Sorbet");
}

TEST_F(DealerTest, AnExclusiveBuyerGetsTheCarOrKeepsThePrice) {
    ExclusiveManager& offers = *ExclusiveManager::ins;
    for (const char* missing : {"NoSuchCar", "../Cars/Sorbet"}) {
        offers.Buy(missing, Currency::Gold, 600);
        RunFrames(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(missing)));
    }
    EXPECT_TRUE(Dialogs().DialogIsOpened<SuccesOrErrorDialog>());
    EXPECT_EQ(Wallet().Gold(), 1000);

    // The balance falls while the car loads.
    offers.Buy("Nightstick", Currency::Gold, 600);
    // One gold short of the price of 600, so the purchase must look at the balance again when the
    // car has loaded.
    Settings().Gold.Set(599);
    RunFrames(3);
    EXPECT_TRUE(Dialogs().DialogIsOpened<NotEnoughDialog>());
    EXPECT_THAT(Garage(), IsEmpty());

    offers.Buy("Nightstick", Currency::Money, 25000);
    // No frame runs between the two purchases, so the second meets the first still loading. One
    // car, one message and one payment of 25000 must result.
    offers.Buy("Nightstick", Currency::Money, 25000);
    EXPECT_THAT(ReadMessages(), ElementsAre("Purchase Completed"));
    EXPECT_THAT(Garage(), ElementsAre("Nightstick"));
    EXPECT_EQ(Wallet().Money(), 25000);
}

TEST_F(DealerTest, OffersCountDownAndTakeTurns) {
    ExclusiveManager& offers = *ExclusiveManager::ins;
    Settings().ExclusiveEndTime.Set(Calendar::Now().AddSeconds(86400 + 2 * 3600 + 3 * 60 + 4.5));
    EXPECT_EQ(offers.GetDiff(), "1 day(s) 02:03:04");
    // Of the 184.5 seconds left beyond the day and two hours, 125 pass. The remaining 59.5 show as
    // 59, since fractions are cut off, and the day part disappears at zero.
    Calendar::Advance(86400 + 2 * 3600 + 125);
    EXPECT_EQ(offers.GetDiff(), "00:00:59");
    EXPECT_EQ(offers.data.carID, "Nightstick");

    // A stored number outside the list must still lead to an offer. Sixty more seconds run past
    // the end, so the next GetDiff changes the offer.
    Settings().CurrentExclusiveNumber.Set(-7);
    Calendar::Advance(60);
    offers.GetDiff();
    EXPECT_EQ(offers.data.carID, "Jitterbug");
    offers.ChangeExclusive();
    EXPECT_EQ(Settings().CurrentExclusiveNumber.Get(), 0);

    Destroy(offers.Object());
    RunFrames(1);
    Build("<ExclusiveManager/>");
    Calendar::Advance(90000);
    ExclusiveManager::ins->GetDiff();
    EXPECT_FALSE(ExclusiveManager::ins->IsActiveExclusive());
}

TEST_F(DealerTest, ASoldCarIsNotSoldAgainWhileTheNextLoads) {
    for (const char* model : {"CherryPie", "Sorbet"}) {
        Cars().GiveCarById(model);
        RunFrames(3);
    }
    Cars().SpawnCarGarageByIndex(0);
    RunFrames(3);
    for (int opening = 0; opening < 2; ++opening) {
        Dialogs().Open<SellCarDialog>();
        SellCarDialog& dialog = Window<SellCarDialog>();
        // More presses than one sale needs. The surplus ones, and those of the second opening,
        // come before any frame has run, while Sorbet is still loading, so one car is sold, for 43
        // gold.
        for (int press = 0; press < 6; ++press) dialog.Yes();
    }
    EXPECT_THAT(Garage(), ElementsAre("Sorbet"));
    EXPECT_EQ(Wallet().Gold(), 1043);
}

TEST_F(DealerTest, AnIconIsReadOnlyUnderAPlainNameAndOnlyIfItIsAPicture) {
    const std::string picture = Bitmap(4, 4).EncodePng();
    Files::Write(dataFolder.Location() / "CarIcons/good.png", picture);
    Files::Write(dataFolder.Location() / "CarIcons/broken.png", "rubbish");
    // A real picture one folder above the icons, so "../outside" must be refused for its name and
    // not because nothing is there.
    Files::Write(dataFolder.Location() / "outside.png", picture);
    EXPECT_TRUE(MyCarsDialog::GetDefaultCarSprite("good"));
    for (const char* id : {"broken", "absent", "../outside", ""})
        EXPECT_FALSE(MyCarsDialog::GetDefaultCarSprite(id)) << id;
}

} // namespace rz
