/*
 * Shortens the lists of a build, and of its custom rims, to their limits by dropping entries from
 * the end.
 */
#include "car/records/TuningLimits.h"

namespace rz {
namespace {

template <class Record>
void Cut(std::vector<Record>& list, int most) {
    // Without the test, resize would pad a short list with default entries.
    if (std::ssize(list) > most) list.resize(static_cast<size_t>(most));
}

} // namespace

void HoldToLimits(RimData& rim) {
    Cut(rim.parts, RimPartsLimit);
}

void HoldToLimits(CarTuningData& tuning) {
    Cut(tuning.acesor, AccessoriesLimit);
    Cut(tuning.decals, DecalsLimit);
    HoldToLimits(tuning.customRims);
}

} // namespace rz
