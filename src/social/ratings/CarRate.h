#pragma once

#include <string>
#include <vector>

#include "platform/reflect/Describe.h"

namespace rz {

// A mark from 1 to 5, with a comment or none.
struct UserRate {
    int rate = 0;
    std::string commentatorName;
    std::string commentatorID;
    std::string comment;
};
BOOST_DESCRIBE_STRUCT(UserRate, (), (rate, commentatorName, commentatorID, comment))

struct CarRate {
    std::string GarageID;
    std::vector<UserRate> rates;

    int RatesCount() const;
    int CommentsCount() const;
    // The mean mark; 0 without marks.
    float CalculateRating() const;
    // The mean mark over 5.
    float RatingInPercents() const;
};
BOOST_DESCRIBE_STRUCT(CarRate, (), (GarageID, rates))

struct ProfileRates {
    std::string userID;
    std::vector<CarRate> carsRates;
};
BOOST_DESCRIBE_STRUCT(ProfileRates, (), (userID, carsRates))

} // namespace rz
