/*
 * Checks the player's progress through the live services: levels from experience, rewards and
 * payments, the daily launch check and the move of an older garage. The tests put a starting state
 * into Settings(), call a manager or open a dialog, and read the outcome back from the settings or
 * the wallet. Settings keep their values between the steps of a test, so the later steps build on
 * the earlier ones.
 */
#include <climits>

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/menu/MainMenuDialog.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "economy/wallet/ICreditsManager.h"
#include "economy/wallet/NotEnoughDialog.h"
#include "playtest/Player.h"
#include "support/GameTest.h"

namespace rz {

using ProgressTest = GameTest;

TEST_F(ProgressTest, ExperienceAtAThresholdStaysOnTheLowerLevel) {
    // Each level spans 19968 points, so the 150th and last begins just above 19968 * 149 =
    // 2975232.
    constexpr int top = 19968 * 149;
    struct Case {
        int experience, level, previous, next;
    };
    // A level is left only when its threshold is exceeded: 19968 is still level 1 and 19969 is
    // level 2. Negative experience counts as level 1, and the last level has no next threshold,
    // which is reported as -1.
    for (const Case& expected : {Case{-5, 1, 0, 19968},
                                 {19968, 1, 0, 19968},
                                 {19969, 2, 19968, 39936},
                                 {top, 149, top - 19968, top},
                                 {top + 1, 150, top, -1}}) {
        Settings().Experience.Set(expected.experience);
        EXPECT_EQ(GameManager::ins->GetCurrentLevel(), expected.level);
        EXPECT_EQ(GameManager::ins->GetPreviousLevelExp(), expected.previous);
        EXPECT_EQ(GameManager::ins->GetExpForNextLevel(), expected.next);
    }
    // The last case left the experience at top + 1, and a reward at the highest level must not add
    // to it.
    Wallet().GiveReward(CurrencyItemID::EXPERIENCE, 500);
    EXPECT_EQ(Settings().Experience.Get(), top + 1);
}

TEST_F(ProgressTest, TheWalletDoublesTakesAndSaturates) {
    const Tracked listener;
    int refreshes = 0;
    UIManager::ins->AnyChanged.Subscribe(listener, [&] { ++refreshes; });
    Wallet().GiveReward(CurrencyItemID::GOLD_CURRENCY_ITEM_ID, 7, true);
    Wallet().GiveReward(CurrencyItemID::RESPECT, 7, true);
    Wallet().GiveReward(CurrencyItemID::COINS_PACK_3_ID, 500);
    // The callback fails the test if it runs, so the lower-case id must be turned down without
    // calling it.
    Wallet().GiveCurrency("gold_currency_item_id", 100, [] { FAIL(); });
    Wallet().TakeCurrency(Currency::Gold, -30);
    // 7 doubled is 14, and the sign of the amount taken is ignored, so 14 - 30 = -16; the coins
    // pack and the lower-case id add no gold.
    EXPECT_EQ(Wallet().Gold(), -16);
    EXPECT_EQ(Settings().Respect.Get(), 8);
    EXPECT_EQ(refreshes, 5);

    // Doubling gives 4,000,000,000, which does not fit an int, so the balance stops at INT_MAX
    // instead of wrapping.
    Wallet().GiveReward(CurrencyItemID::MONEY_CURRENCY_ITEM_ID, 2'000'000'000, true);
    EXPECT_EQ(Wallet().Money(), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so dropping its sign needs care; the balance
    // stops at the lower limit.
    Wallet().TakeCurrency(Currency::Gold, INT_MIN);
    EXPECT_EQ(Wallet().Gold(), INT_MIN);

    Wallet().GiveRewardWithDelay(0.6f, CurrencyItemID::EXPERIENCE, 500);
    RunSeconds(0.5);
    EXPECT_EQ(Settings().Experience.Get(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Settings().Experience.Get(), 500);
}

TEST_F(ProgressTest, APriceAboveTheBalanceIsRefusedWithAWindow) {
    // A price equal to the balance of 5000 is affordable. The refusal of 5001 on the next line is
    // what opens the window that the script waits for.
    EXPECT_TRUE(Wallet().CanAfford(Currency::Money, 5000));
    EXPECT_FALSE(Wallet().CanAfford(Currency::Money, 5001));
    playtest::Player().Play("until text \"Not Enough money\"\ntap NotEnoughDialog.GoToGoldMarket");
    EXPECT_TRUE(Dialogs().OpenedDialogs().empty());
}

TEST_F(ProgressTest, TheDailyCheckWaitsForMoreThanAWholeDay) {
    Settings().AddRecentlyPlayedWithUser("Player1");
    // Exactly 86400 seconds is not yet more than a day, and a last launch in the future does not
    // count either. The case that counts comes last because the day count and the list of players
    // carry over between rounds.
    for (const auto& [secondsAgo, days] : {std::pair{86400, 0}, {-200000, 0}, {86401, 1}}) {
        Settings().LastLaunchTime.Set(Calendar::Now().AddSeconds(-secondsAgo));
        GameManager::ins->CheckLastLanunch();
        // The repeated call must not count the same day again.
        GameManager::ins->CheckLastLanunch();
        EXPECT_EQ(Settings().PlayDaysCount.Get(), days);
        EXPECT_EQ(Settings().RecentlyPlayedWith.Get().empty(), days == 1);
    }
}

TEST_F(ProgressTest, AnOlderGarageIsMovedOnceSoThatSoldCarsStaySold) {
    // The second car's garage id is also the key of the gold preference, so a move that stored the
    // car under that id would damage the balance of 350 checked below.
    const std::vector<CarData> cars{{"Coupe", CarTuningData(), "Coupe_1"}, {"Wagon", CarTuningData(), "GOLD"}};
    Settings().GarageCars.Set(cars);
    Settings().Gold.Set(350);
    Dialogs().Open<MainMenuDialog>();
    const auto garage = Settings().SimpleGarageCarsList.Get();
    ASSERT_EQ(garage.size(), 2u);
    EXPECT_EQ(Settings().GetCarData(garage[0].GarageID), cars[0]);
    EXPECT_EQ(Settings().GetCarData(garage[1].GarageID)->carID, "Wagon");
    EXPECT_EQ(Settings().Gold.Get(), 350);

    // An empty list stands for a garage whose cars are all sold; opening the menu again must not
    // fill it from the older list.
    Settings().SimpleGarageCarsList.Set({});
    Dialogs().Close<MainMenuDialog>();
    Dialogs().Open<MainMenuDialog>();
    EXPECT_TRUE(Settings().SimpleGarageCarsList.Get().empty());
}

} // namespace rz
