#pragma once

#include <string_view>

#include "car/records/CarTuningData.h"

namespace rz {

// How far the game's own controls take a number of a build. The controls take their ends from here, and a record is
// held to them whenever it is applied, so that one from another player or an older game shows the same car.
struct TuningRange {
    std::string_view member;
    float least;
    float most;
};

// A rim size of -5 or less stands for the model's own.
inline bool IsUnsetRimsSize(float size) {
    return size <= -5;
}

// The range of a member of CarTuningData; none for a member that no control sets.
const TuningRange* FindTuningRange(std::string_view member);
// Throws an Error for a member that has none.
const TuningRange& TuningRangeOf(std::string_view member);
// A rim size that means "not set" is left as it is.
void HoldToRanges(CarTuningData& tuning);

} // namespace rz
