/*
 * Checks the lines of reward that a dance and a repeat game pay out, using fixed rates so that
 * each amount can be worked out by hand. Both functions are given a result and a balance, and the
 * order of the lines counts as well as their amounts.
 */
#include <gmock/gmock.h>

#include "modes/dance/DanceResult.h"
#include "modes/repeat/RepeatorResults.h"

namespace rz {
namespace {

using Currency = CurrencyItemID;

struct Line {
    Currency itemID;
    int amount;
};

// Compares these two fields only, so it fits both the rewards and the expected lines.
MATCHER_P2(IsLine, itemID, amount, "") {
    return arg.itemID == itemID && arg.amount == amount;
}

// Holds the inputs that vary; the other rates are the same for all cases and are set in the loop.
struct DanceCase {
    const char* name;
    float playTime;
    int score;
    int goldForMinutes;
    float moneyMultiplier;
    std::vector<Line> expected;
};

TEST(DanceRewardsTest, MinutesBegunPayMoneyAndExperienceAndWholeMinutesPayGold) {
    // Begun minutes are the whole ones plus one: 45 s counts 1, 119.9 s counts 2, exactly 120 s
    // counts 3 and pays 300. Gold goes by whole minutes divided by the rate, so 300 s at a rate of
    // 2 gives 5 / 2 = 2. A score of 199 adds one hundred's worth, 10 money and 5 experience. A
    // multiplier of 1.255 makes 125.5 of 100 money, cut to 125, and leaves experience alone.
    const std::vector<DanceCase> cases = {
        {"45 s, no score",
         45,
         0,
         2,
         1,
         {{Currency::MONEY_CURRENCY_ITEM_ID, 100}, {Currency::EXPERIENCE, 50}, {Currency::RESPECT, 1}}},
        {"199 counts one hundred",
         45,
         199,
         2,
         1,
         {{Currency::MONEY_CURRENCY_ITEM_ID, 110}, {Currency::EXPERIENCE, 55}, {Currency::RESPECT, 1}}},
        {"99 counts none",
         45,
         99,
         2,
         1,
         {{Currency::MONEY_CURRENCY_ITEM_ID, 100}, {Currency::EXPERIENCE, 50}, {Currency::RESPECT, 1}}},
        {"two minutes give gold",
         120,
         0,
         2,
         1,
         {{Currency::GOLD_CURRENCY_ITEM_ID, 1},
          {Currency::MONEY_CURRENCY_ITEM_ID, 300},
          {Currency::EXPERIENCE, 150},
          {Currency::RESPECT, 1}}},
        {"just under two do not",
         119.9f,
         0,
         2,
         1,
         {{Currency::MONEY_CURRENCY_ITEM_ID, 200}, {Currency::EXPERIENCE, 100}, {Currency::RESPECT, 1}}},
        {"five minutes give two gold",
         300,
         0,
         2,
         1,
         {{Currency::GOLD_CURRENCY_ITEM_ID, 2},
          {Currency::MONEY_CURRENCY_ITEM_ID, 600},
          {Currency::EXPERIENCE, 300},
          {Currency::RESPECT, 1}}},
        {"no gold rate gives a line of none",
         45,
         0,
         0,
         1,
         {{Currency::GOLD_CURRENCY_ITEM_ID, 0},
          {Currency::MONEY_CURRENCY_ITEM_ID, 100},
          {Currency::EXPERIENCE, 50},
          {Currency::RESPECT, 1}}},
        {"the place's multiplier truncates",
         45,
         0,
         2,
         1.255f,
         {{Currency::MONEY_CURRENCY_ITEM_ID, 125}, {Currency::EXPERIENCE, 50}, {Currency::RESPECT, 1}}},
    };
    for (const DanceCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A goldForMinutes of 0 must not be divided by. It yields a gold line of 0, while a dance
        // too short for gold at a rate of 2 has no gold line.
        const GameBalance balance{.moneyForPlayMinutes = 100,
                                  .moneyForHundredScore = 10,
                                  .expForPlayMinutes = 50,
                                  .expForHundredScore = 5,
                                  .goldForMinutes = each.goldForMinutes};
        LocationData place;
        place.locationMultiplerMoney = each.moneyMultiplier;
        const auto rewards = DanceRewards({each.score, 0, 0, each.playTime}, balance, place);
        // Stops here on a difference, as the loop below indexes both lists by the same i.
        ASSERT_EQ(rewards.size(), each.expected.size());
        for (size_t i = 0; i < rewards.size(); ++i) {
            EXPECT_THAT(rewards[i], IsLine(each.expected[i].itemID, each.expected[i].amount)) << i;
        }
    }
}

TEST(RepeatorRewardsTest, EachCorrectMovePaysAndMoreThanFiveWavesGiveGold) {
    const GameBalance balance{.goldWinCount = 3, .expForDanceRepeatMove = 20, .moneyForDanceRepeatMove = 350};
    // Without a correct move the money and experience lines are still there, with 0, and respect
    // is paid all the same.
    EXPECT_THAT(RepeatorRewards({0, 0, 4}, balance),
                testing::ElementsAre(IsLine(Currency::MONEY_CURRENCY_ITEM_ID, 0), IsLine(Currency::EXPERIENCE, 0),
                                     IsLine(Currency::RESPECT, 1)));
    // Ten correct moves give 10 * 350 = 3500 money and 10 * 20 = 200 experience.
    EXPECT_THAT(RepeatorRewards({10, 3, 40}, balance),
                testing::ElementsAre(IsLine(Currency::MONEY_CURRENCY_ITEM_ID, 3500), IsLine(Currency::EXPERIENCE, 200),
                                     IsLine(Currency::RESPECT, 1)));
    // The limit lies between five and six waves: at five the list still begins with money, at six
    // a gold line of goldWinCount comes first.
    EXPECT_EQ(RepeatorRewards({20, 5, 90}, balance).front().itemID, Currency::MONEY_CURRENCY_ITEM_ID);
    EXPECT_THAT(RepeatorRewards({21, 6, 99}, balance).front(), IsLine(Currency::GOLD_CURRENCY_ITEM_ID, 3));
}

} // namespace
} // namespace rz
