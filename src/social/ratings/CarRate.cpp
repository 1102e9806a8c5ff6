/*
 * Derives the counts and the mean from a car's list of marks, computing them anew at each call.
 */
#include "social/ratings/CarRate.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace rz {

int CarRate::RatesCount() const {
    return static_cast<int>(rates.size());
}

int CarRate::CommentsCount() const {
    return static_cast<int>(std::ranges::count_if(rates, [](const UserRate& rate) { return !rate.comment.empty(); }));
}

float CarRate::CalculateRating() const {
    if (rates.empty()) return 0;
    int sum = 0;
    for (const UserRate& rate : rates) sum += rate.rate;
    // Both sides become floats before dividing: marks 5, 4 and 4 give 13 / 3, about 4.33, where
    // integers would give 4.
    const float average = static_cast<float>(sum) / static_cast<float>(rates.size());
    Log::Info("Rate summary : {}car  {}  rate : {}", sum, GarageID, average);
    return average;
}

// The result is a fraction, not a number up to 100: a mean of 4 gives 0.8.
float CarRate::RatingInPercents() const {
    const float percents = CalculateRating() / 5;
    Log::Info("rating in percents {}", percents);
    return percents;
}

} // namespace rz
