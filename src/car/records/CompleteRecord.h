#pragma once

#include "car/records/CarData.h"

namespace rz {

// Makes a record from anywhere fit to be applied. A missing build, a missing paint entry and an unknown finish are
// taken from `stock`, the model's own record; a number that is not finite takes its default, one beyond what the
// game's controls give is held to their range, and an accessory whose uID another one has already gets a new one.
void CompleteRecord(CarData& data, const CarData& stock);
// The part of that which painting needs.
void CompletePaint(CarData& data, const CarData& stock);

} // namespace rz
