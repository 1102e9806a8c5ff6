#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// The reward rates of the game modes, which the backend decides.
struct GameBalance {
    static constexpr bool RequiresEveryKey = true;
    static constexpr const char* FileName = "GameBalanceV3";

    int id = 0;
    // 0 marks a broken record.
    int moneyForPlayMinutes = 0;
    int moneyForHundredScore = 0;
    int expForPlayMinutes = 0;
    int expForHundredScore = 0;
    // One gold for this many minutes of dancing.
    int goldForMinutes = 2;
    int goldWinCount = 1;
    int expForHopping = 350;
    int expForDanceRepeatMove = 350;
    int moneyForDanceRepeatMove = 350;
};
BOOST_DESCRIBE_STRUCT(GameBalance, (),
                      (id, moneyForPlayMinutes, moneyForHundredScore, expForPlayMinutes, expForHundredScore,
                       goldForMinutes, goldWinCount, expForHopping, expForDanceRepeatMove, moneyForDanceRepeatMove))

} // namespace rz
