/*
 * Guards access to a car's optional build and makes the garage ids, which begin with the model's
 * id.
 */
#include "car/records/CarData.h"

#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace rz {

const CarTuningData& CarData::Tuning() const {
    if (!tuning) throw Error("The record of the car {} has no build", carID);
    return *tuning;
}

CarTuningData& CarData::Tuning() {
    // The cast is sound because this object is not const; the check stays in one place.
    return const_cast<CarTuningData&>(std::as_const(*this).Tuning());
}

std::string NewGarageID(const std::string& carID) {
    return fmt::format("{}_{}", carID, NewGuid());
}

std::string BoughtGarageID(const std::string& carID, std::int64_t offer) {
    return fmt::format("{}_bought_{}", carID, offer);
}

} // namespace rz
