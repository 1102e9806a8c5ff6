#pragma once

#include <string>
#include <vector>

#include "economy/wallet/EventReward.h"
#include "modes/events/GameTypes.h"

namespace rz {

struct BaseGameEvent {
    // Also its caption.
    std::string eventUID;
    GameTypes gametype = GameTypes::NONE;
    // The mode fills it, and the reward windows pay it.
    std::vector<EventReward> rewards;
    std::vector<EventReward> rewards2x;
    DanceControl danceControll = DanceControl::NONE;
    std::string OpponentId;
};
BOOST_DESCRIBE_STRUCT(BaseGameEvent, (), (eventUID, gametype, rewards, rewards2x, danceControll, OpponentId))

} // namespace rz
