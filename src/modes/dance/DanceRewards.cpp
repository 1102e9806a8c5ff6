/*
 * Turns a finished dance into the list of rewards to pay. Whole minutes and full hundreds of
 * points are weighed by the balance, scaled by the location's multipliers and cut to whole
 * amounts.
 */
#include <cmath>

#include "modes/dance/DanceResult.h"

namespace rz {

std::vector<EventReward> DanceRewards(const DanceResult& result, const GameBalance& balance,
                                      const LocationData& location) {
    const auto milliseconds = std::llround(static_cast<double>(result.playTime) * 1000);
    const int minutes = static_cast<int>(milliseconds / 60000 % 60);
    // One more than the whole minutes, so even the shortest dance earns for time: 150 seconds give
    // minutes 2 and begun 3.
    const int begun = minutes + 1;
    const int hundreds = result.score / 100;
    const int experience =
        static_cast<int>(location.locationMultiplerExperience *
                         static_cast<float>(balance.expForPlayMinutes * begun + balance.expForHundredScore * hundreds));
    const int money =
        static_cast<int>(location.locationMultiplerMoney * static_cast<float>(balance.moneyForPlayMinutes * begun +
                                                                              balance.moneyForHundredScore * hundreds));
    std::vector<EventReward> rewards;
    // Too short a dance gets no gold entry at all. With goldForMinutes at 3, seven minutes give 2;
    // at 0 the entry is there with amount 0, and the division is skipped.
    if (minutes >= balance.goldForMinutes) {
        const int gold = balance.goldForMinutes > 0 ? minutes / balance.goldForMinutes : 0;
        rewards.push_back({.itemID = CurrencyItemID::GOLD_CURRENCY_ITEM_ID, .amount = gold});
    }
    rewards.push_back({.itemID = CurrencyItemID::MONEY_CURRENCY_ITEM_ID, .amount = money});
    rewards.push_back({.itemID = CurrencyItemID::EXPERIENCE, .amount = experience});
    rewards.push_back({.itemID = CurrencyItemID::RESPECT, .amount = 1});
    return rewards;
}

} // namespace rz
