#pragma once

#include <string>

#include "platform/reflect/Describe.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {

class CarSettings;
struct CarTuningData;

BOOST_DEFINE_ENUM_CLASS(SuspensionSettings, NONE, CAMBER_FRONT, CAMBER_BACK, WHEELBASE_WIDTH_FRONT,
                        WHEELBASE_WIDTH_BACK, FRONT_SUSPENSION_LIFT_UP_LIMIT, FRONT_SUSPENSION_LIFT_DOWN_LIMIT,
                        BEAMS_LENGHT, BACK_SUSPENSION_LIFT_DOWN_LIMIT, BACK_SUSPENSION_LIFT_UP_LIMIT, WHEEL_WIDTH,
                        WHEEL_WIDTH_FRONT, WHEEL_WIDTH_BACK, WHEEL_RADIUS_ALL, WHEEL_RADIUS_FRONT, WHEEL_RADIUS_BACK,
                        MAX_STEER_ANGLE, DRIVE_POWER, WHEEL_DRIVE, DRIFT_MODE, FRONT_SUSPENSION_LIFT_SPEED,
                        BACK_SUSPENSION_LIFT_SPEED, SPRING_STIFFNESS);

// An entry of the suspension window.
struct SuspensionSetting {
    std::string icon;
    // It only labels the entry.
    WheelPosition pos = WheelPosition::NONE;
    std::string settingName;
    SuspensionSettings settingsEnum = SuspensionSettings::NONE;
    // At the right and the left end of the slider; either may be the greater. TakeRange sets them.
    float maxValue = 1;
    float minValue = 0;
    // The greater end is at the left.
    bool reversed = false;
    std::string minText;
    std::string midText;
    std::string maxText;
    // The player reads the value times `shownFactor`, as {0} of `valueText`.
    std::string valueText;
    float shownFactor = 1;

    // From the ranges that a record is held to.
    void TakeRange();
    bool IsWhole() const;
    float ValueIn(const CarTuningData& tuning) const;
    // Changes both at once.
    void Apply(float value, CarSettings& car, CarTuningData& tuning) const;
};
BOOST_DESCRIBE_STRUCT(SuspensionSetting, (),
                      (icon, pos, settingName, settingsEnum, maxValue, minValue, reversed, minText, midText, maxText,
                       valueText, shownFactor))

} // namespace rz
