#pragma once

#include <vector>

#include "economy/balance/GameBalance.h"
#include "economy/wallet/EventReward.h"
#include "modes/events/LocationData.h"

namespace rz {

// What a finished dance scored, made once at its end.
struct DanceResult {
    int score = 0;
    // 0 to 100, truncated.
    int percentOfHits = 0;
    int percentOfAccuracy = 0;
    // In seconds, as fixed at the start.
    float playTime = 0;
};
BOOST_DESCRIBE_STRUCT(DanceResult, (), (score, percentOfHits, percentOfAccuracy, playTime))

// Gold (for every goldForMinutes whole minutes), money, experience and one respect. A minute begun counts whole
// toward money and experience, but not toward gold.
std::vector<EventReward> DanceRewards(const DanceResult& result, const GameBalance& balance,
                                      const LocationData& location);

} // namespace rz
