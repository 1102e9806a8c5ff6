/*
 * Turns the results of a repeat game into a list of rewards, in the order gold, money, experience,
 * respect.
 */
#include "modes/repeat/RepeatorResults.h"

namespace rz {

std::vector<EventReward> RepeatorRewards(const RepeatorResults& results, const GameBalance& balance) {
    std::vector<EventReward> rewards;
    // Five completed waves bring no gold, six do, and further waves do not raise the amount.
    if (results.completedWaves > 5) {
        rewards.push_back({.itemID = CurrencyItemID::GOLD_CURRENCY_ITEM_ID, .amount = balance.goldWinCount});
    }
    const int moves = results.totalCorrectMoves;
    // With no correct moves, the money and experience entries are still there, with an amount of
    // 0.
    rewards.push_back(
        {.itemID = CurrencyItemID::MONEY_CURRENCY_ITEM_ID, .amount = moves * balance.moneyForDanceRepeatMove});
    rewards.push_back({.itemID = CurrencyItemID::EXPERIENCE, .amount = moves * balance.expForDanceRepeatMove});
    rewards.push_back({.itemID = CurrencyItemID::RESPECT, .amount = 1});
    return rewards;
}

} // namespace rz
