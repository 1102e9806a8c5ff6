/*
 * Checks that gifts, level-ups, achievements and store packs pay what they promise, and pay it
 * once. The tests trigger a reward, often twice or with its window closing, then let time pass and
 * compare the wallet, the garage and the messages with totals worked out from 1000 gold and 50000
 * money. The last test opens the windows in turn and looks for text that does not fit in any
 * language.
 */
#include <set>

#include "app/GameManager.h"
#include "economy/achievements/GameAchievements.h"
#include "economy/gifts/LevelUpDialog.h"
#include "economy/gifts/SelectGiftDialog.h"
#include "economy/market/GoldMarket.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Ui.h"
#include "support/ShopsTest.h"

namespace rz {

using testing::ElementsAre;
using testing::HasSubstr;
using RewardsTest = ShopsTest;

TEST_F(RewardsTest, ACardPaysWhatItShowsOnceEvenIfItsWindowCloses) {
    int gold = Wallet().Gold();
    int money = Wallet().Money();
    std::set<int> moneyPrizes;
    for (int day = 0; day < 60; ++day) {
        SelectGiftDialog::Offer("Daily bonus");
        const int amount = Window<SelectGiftDialog>().GetGiftReward().value().amount;
        // The card has been used up by the first call, so asking again must give nothing.
        EXPECT_FALSE(Window<SelectGiftDialog>().GetGiftReward());
        Dialogs().Escape();
        (amount < 15 ? gold : money) += amount;
        // The smallest money prize is 1000 and amounts below 15 are gold, so the size alone tells
        // the currency. The set drops repeats and sorts, and sixty days are enough to meet all
        // five money prizes.
        if (amount >= 15) moneyPrizes.insert(amount);
    }
    // Payment comes with a delay: right after the last card no money has arrived, although the
    // windows are already closed. The totals must be complete 0.7 seconds later.
    EXPECT_EQ(Wallet().Money(), 50000);
    RunSeconds(0.7);
    EXPECT_GT(gold, 1000);
    EXPECT_EQ(Wallet().Gold(), gold);
    EXPECT_EQ(Wallet().Money(), money);
    EXPECT_THAT(moneyPrizes, ElementsAre(1000, 2000, 3000, 4000, 5000));
}

TEST_F(RewardsTest, NoGiftIsLostToAnotherOrToAChangeOfWindows) {
    SelectGiftDialog::Offer("Daily bonus");
    SelectGiftDialog::Offer("New Level Gift");
    Dialogs().CloseAllDialogs();
    int picks = 0;
    // Both offers were closed without a pick, so they must come back one after the other. The loop
    // ends when no further window appears within the time limit, and a lost or doubled gift would
    // change the count.
    for (; RunUntil([] { return Dialogs().DialogIsOpened<SelectGiftDialog>(); }, 1); ++picks) {
        Window<SelectGiftDialog>().GetGiftReward();
        Dialogs().Escape();
    }
    EXPECT_EQ(picks, 2);
}

TEST_F(RewardsTest, TheRatingIsAskedOnceAndTheGiftCarComesAfterLevel25) {
    Files::Write(dataFolder / "config.ini", "links.store = https://example.org/game");
    struct Case {
        int from;
        bool asksForRating;
        size_t cars;
    };
    for (const Case& step : {Case{1, false, 0}, {2, true, 0}, {24, false, 0}, {25, false, 1}, {26, false, 1}}) {
        SCOPED_TRACE(step.from);
        // Sets the experience directly, so that just the single point given next passes through
        // GiveExperience. For 2 this is 39,936, and the point makes it 39,937.
        Settings().Experience.Set(19968 * step.from);
        GameManager::ins->GiveExperience(1);
        EXPECT_EQ(Dialogs().DialogIsOpened<RateUsDialog>(), step.asksForRating);
        // Read before any frame runs. At 25 the car is still on its way and the flag is unset,
        // though the garage has the car three frames later. At 26 the flag is set and no second
        // car comes.
        EXPECT_EQ(Settings().HasGift25LvlCar.Get(), step.from > 25);
        RunFrames(3);
        EXPECT_EQ(Garage().size(), step.cars);
        Dialogs().CloseAllDialogs();
    }
    EXPECT_THAT(Garage(), ElementsAre("CherryPie"));
}

// An application id names a page in a phone's store app, which a desktop has not.
TEST_F(RewardsTest, TheRatingIsNotAskedForWhenTheStorePageCannotOpen) {
    Files::Write(dataFolder / "config.ini", "links.store = org.example.game");
    Settings().Experience.Set(19968 * 2);
    GameManager::ins->GiveExperience(1);
    // Shows that the level was gained, so the missing rating window is due to the link and not to
    // the experience.
    EXPECT_TRUE(Dialogs().DialogIsOpened<LevelUpDialog>());
    EXPECT_FALSE(Dialogs().DialogIsOpened<RateUsDialog>());
    EXPECT_FALSE(Settings().RateUsShowed.Get());
}

TEST_F(RewardsTest, AnAchievementPaysOnceItIsReachedAndOnlyOnce) {
    GameAchievements& all = *GameAchievements::ins;
    // Claims twice in a row, reached or not, and returns the number of messages, which must match
    // the rewards paid and not the claims made.
    const auto claimAllTwice = [&] {
        all.UpdateProgress();
        for (const BaseAchievement& achievement : all.achievements) {
            achievement.ClaimAchievement();
            achievement.ClaimAchievement();
        }
        return ReadMessages().size();
    };
    EXPECT_EQ(claimAllTwice(), 0u);

    // Progress that was seen stays, though the counter falls.
    Settings().HoppingWinsCount.Set(150);
    all.UpdateProgress();
    Settings().HoppingWinsCount.Set(0);
    // The counter is back at 0 and progress is updated again inside the call, so the 150 wins seen
    // earlier must have been kept. The three claims add up to 10 gold, 15000 money and one car.
    EXPECT_EQ(claimAllTwice(), 3u);
    EXPECT_EQ(Wallet().Gold(), 1010);
    EXPECT_EQ(Wallet().Money(), 65000);
    EXPECT_THAT(Garage(), ElementsAre("Moonbeam"));
}

TEST_F(RewardsTest, APackPaysEachOfItsRewardsWithAMessageOfItsOwn) {
    using enum ExchangeType;
    Store& store = *GoldMarket::ins->store;
    store.products = {
        {.id = "empty"},
        {.id = "badge", .consumable = false},
        {.id = "mixed",
         .rewards = {{VirtualCurrency, 500, "gems"},
                     {VirtualProduct, 20, "empty"},
                     {VirtualProduct, 7, "badge"},
                     {VirtualProduct, 7, "unknown"},
                     {RealMoney, 7}}},
    };
    for (const char* id : {"empty", "unknown", "mixed"}) {
        store.Purchase(id);
        store.Finish(true);
        // A second finish of the same purchase must pay nothing more.
        store.Finish(true);
    }
    // 1000 + 500 + 20. The product that is not consumable, the unknown one and the real money
    // carry 7 each, so paying any of them by mistake would show in the sum.
    EXPECT_EQ(Wallet().Gold(), 1520);
    EXPECT_THAT(ReadMessages(),
                ElementsAre(HasSubstr("500 Gold coins. Thanks"), "Congratulation you have received 20 Gold coins"));
}

TEST_F(RewardsTest, TheWindowsFitInEveryLanguage) {
    Settings().RateUsShowed.Set(true);
    Settings().HoppingWinsCount.Set(1);
    const std::pair<const char*, Params> windows[] = {
        {"CarShopDialog", {}},      {"SellCarDialog", {}},           {"RateUsDialog", {}},
        {"PromocodesDialog", {}},   {"ExclusiveDialog", {}},         {"SendEmailDialog", {}},
        {"AchievementsDialog", {}}, {"GetCurrencyMarketDialog", {}}, {"StorePurchaseDialog", {"gold_pack_4"}},
        {"LevelUpDialog", {}},      {"SelectGiftDialog", {}},
    };
    for (const auto& [name, param] : windows) {
        Dialogs().Open(name, false, {}, param);
        RunSeconds(1.6);
        for (const std::string_view code : Translation::Codes) {
            // The language changes while the window is open, so the window must also refit texts
            // that are already on screen.
            Translation::SetLanguage(code);
            EXPECT_THAT(Ui::TextFaults(), testing::IsEmpty()) << name << " in " << code;
        }
        Dialogs().Close(name);
    }
}

} // namespace rz
