#pragma once

#include <string>

#include "economy/wallet/CurrencyItemID.h"

namespace rz {

// One line of what an event pays.
struct EventReward {
    CurrencyItemID itemID = CurrencyItemID::NONE;
    std::string special;
    // Before any doubling.
    int amount = 0;
    bool isBet = false;

    bool operator==(const EventReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(EventReward, (), (itemID, special, amount, isBet))

} // namespace rz
