/*
 * Holds one round's two scores and judges them.
 */
#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

struct HoppingRoundResult {
    int roundNumber = 0;
    int playerResult = 0;
    int opponentResult = 0;

    // A tie is the player's.
    bool IsPlayerWin() const { return playerResult >= opponentResult; }
    // Such a round also passes IsPlayerWin, so test this first to tell them apart.
    bool IsDeadHeat() const { return playerResult == opponentResult; }
};
BOOST_DESCRIBE_STRUCT(HoppingRoundResult, (), (roundNumber, playerResult, opponentResult))

} // namespace rz
