#pragma once

#include <cstdint>
#include <string>

#include "economy/wallet/CurrencyItemID.h"
#include "platform/core/Text.h"

namespace rz {

// What the backend holds for a device: gold or experience.
struct Gift {
    CurrencyItemID good = CurrencyItemID::NONE;
    int amount = 1;
    std::string deviceID;
    std::string username;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (good, amount, deviceID, username))

// What a code grants: gold, money, experience, or the car of the model `extra`.
struct PromoCode {
    CurrencyItemID good = CurrencyItemID::NONE;
    std::string extra;
    int amount = 1;
    std::string comment = "comment";
    std::string promocode;
    // The uses that are left.
    int count = 1;

    // As a code is sent and stored: in capitals, and without blanks.
    static std::string Normalised(std::string_view typed) {
        return std::string(Text::Trim(Text::Replace(Text::Upper(typed), " ", "")));
    }
};
BOOST_DESCRIBE_STRUCT(PromoCode, (), (good, extra, amount, comment, promocode, count))

// A code's car that the server handed back to a restored save, kept until it is in the garage: building it takes a
// download, which a kill may cut.
struct OwedCarPrize {
    std::string model;
    // The prize's number, marked once the car is built.
    std::int64_t number = 0;
    // Whose: another player signed in on the device builds none of it.
    std::string player;
};
BOOST_DESCRIBE_STRUCT(OwedCarPrize, (), (model, number, player))

} // namespace rz
