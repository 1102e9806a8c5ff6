#pragma once

#include <string>
#include <vector>

#include "platform/reflect/Describe.h"

namespace rz {

// A recorded duel: for each round, the seconds that were left at every hop and every push-down.
struct LastHoppingData {
    std::string CarID;
    std::string CarGarageID;
    std::vector<float> HoppingSeconds1;
    std::vector<float> PushDownSeconds1;
    std::vector<float> HoppingSeconds2;
    std::vector<float> PushDownSeconds2;
    std::vector<float> HoppingSeconds3;
    std::vector<float> PushDownSeconds3;

    // For the rounds 1 to 3.
    std::vector<float>& Hops(int round) {
        return round == 1 ? HoppingSeconds1 : round == 2 ? HoppingSeconds2 : HoppingSeconds3;
    }
    std::vector<float>& Pushes(int round) {
        return round == 1 ? PushDownSeconds1 : round == 2 ? PushDownSeconds2 : PushDownSeconds3;
    }

    // A duel that was decided in two rounds has no third, and a rival that stood still there would lose it. So a third
    // round plays again the one of the first two in which the player hopped more, the first if they are even.
    int ReplayedRound(int round) const {
        if (round != 3 || !HoppingSeconds3.empty() || !PushDownSeconds3.empty()) return round;
        return HoppingSeconds2.size() > HoppingSeconds1.size() ? 2 : 1;
    }

    bool operator==(const LastHoppingData&) const = default;
};
BOOST_DESCRIBE_STRUCT(LastHoppingData, (),
                      (CarID, CarGarageID, HoppingSeconds1, PushDownSeconds1, HoppingSeconds2, PushDownSeconds2,
                       HoppingSeconds3, PushDownSeconds3))

} // namespace rz
