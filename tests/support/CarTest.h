#pragma once

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "support/ChassisTest.h"

namespace rz {

// Finished cars on a wide, level ground, shown by the CarManager as the game does it.
class CarTest : public ChassisTest {
protected:
    static std::vector<std::string> EveryModel();
    // A model's own record, under a new garage id.
    CarData StockRecord(const std::string& carID = "CherryPie");
    // Stores the record and lists it last in the garage.
    void Own(const CarData& data);

    // Replaces the shown car, as the garage does, and waits for it. ChassisTest's `car` and `vehicle` are then this
    // one's.
    CarSettings& Show(const CarData& data);
    CarSettings& ShowStock(const std::string& carID = "CherryPie") { return Show(StockRecord(carID)); }
    // Waits for the car that was last asked for.
    CarSettings& Shown();

    static CarManager& Cars() { return *CarManager::ins; }
    // The build of the checkout's working copy.
    static CarTuningData& Tuned();
};

} // namespace rz
