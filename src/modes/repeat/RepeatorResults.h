#pragma once

#include <vector>

#include "economy/balance/GameBalance.h"
#include "economy/wallet/EventReward.h"

namespace rz {

// The end of a repeat game.
struct RepeatorResults {
    int totalCorrectMoves = 0;
    int completedWaves = 0;
    // Seconds of game time.
    float totalPlayTime = 0;
};
BOOST_DESCRIBE_STRUCT(RepeatorResults, (), (totalCorrectMoves, completedWaves, totalPlayTime))

// Gold after more than five waves, money and experience for each correct move, and one respect.
std::vector<EventReward> RepeatorRewards(const RepeatorResults& results, const GameBalance& balance);

} // namespace rz
