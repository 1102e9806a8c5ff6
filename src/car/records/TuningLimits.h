#pragma once

#include "car/records/CarTuningData.h"

namespace rz {

// The most of each list that one car carries. Every way of adding stops there, and a record from anywhere is cut to
// them when it is applied, so that no car grows past what the others in a room are sent.
inline constexpr int AccessoriesLimit = 100;
inline constexpr int RimPartsLimit = 70;
inline constexpr int DecalsLimit = 300;

// Keeps the first ones, as they were added.
void HoldToLimits(RimData& rim);
void HoldToLimits(CarTuningData& tuning);

} // namespace rz
