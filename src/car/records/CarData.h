#pragma once

#include "car/records/CarTuningData.h"

namespace rz {

// One car, as it is stored, synced, traded and sent to the other players of a room. A copy is a deep one.
struct CarData {
    // The model.
    std::string carID;
    // A record from outside may have none, so reach it through Tuning().
    std::optional<CarTuningData> tuning;
    // Unique in the garage, and the key that the record is stored under.
    std::string GarageID;

    // Throws an Error when there is no build.
    CarTuningData& Tuning();
    const CarTuningData& Tuning() const;

    // A record from another player or an older game keeps what it can: a member that cannot be read takes its
    // default.
    static constexpr bool readForgivingly = true;

    bool operator==(const CarData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CarData, (), (carID, tuning, GarageID))

std::string NewGarageID(const std::string& carID);
// A bought car's, named by its offer: the server knows it by that, and so tells whether she has sold it on.
std::string BoughtGarageID(const std::string& carID, std::int64_t offer);

} // namespace rz
