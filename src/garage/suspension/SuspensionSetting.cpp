/*
 * Ties each setting to the name its range is found under, to the tuning field it is read from, and
 * to the field and car call that a change goes to. MemberOf, ValueIn and Apply each switch over
 * the same enum and must agree, so a new setting needs a case in all three. TakeRange has to run
 * before the slider ends mean anything; reading and applying don't depend on it, and Apply doesn't
 * clamp to them. Settings that cover both axles read the front's value and write both.
 */
#include "garage/suspension/SuspensionSetting.h"

#include <cmath>

#include "car/CarSettings.h"
#include "car/records/TuningRanges.h"

namespace rz {
namespace {

using enum SuspensionSettings;

// Handed over with every change of rim size, whichever axle it is for.
constexpr float fallbackRimSize = 0.2f;

// The names are keys for FindTuningRange, so their spelling has to match the range table and not
// the enum. The views point at string literals and stay valid for the whole run.
std::string_view MemberOf(SuspensionSettings setting) {
    switch (setting) {
        case CAMBER_FRONT: return "cambFront";
        case CAMBER_BACK: return "cambBack";
        case WHEELBASE_WIDTH_FRONT: return "wbFront";
        case WHEELBASE_WIDTH_BACK: return "wbBack";
        case FRONT_SUSPENSION_LIFT_UP_LIMIT: return "lftFrontUp";
        case FRONT_SUSPENSION_LIFT_DOWN_LIMIT: return "lftFrontDown";
        case BEAMS_LENGHT: return "beamsLenght";
        case BACK_SUSPENSION_LIFT_DOWN_LIMIT: return "lftBackDown";
        case BACK_SUSPENSION_LIFT_UP_LIMIT: return "lftBackUp";
        // The setting for all wheels borrows the front's range; the radius below does the same.
        case WHEEL_WIDTH:
        case WHEEL_WIDTH_FRONT: return "rimsWidthFront";
        case WHEEL_WIDTH_BACK: return "rimsWidthBack";
        case WHEEL_RADIUS_ALL:
        case WHEEL_RADIUS_FRONT: return "rimsSize";
        case WHEEL_RADIUS_BACK: return "rimsSizeB";
        case MAX_STEER_ANGLE: return "steerAng";
        case DRIVE_POWER: return "power";
        case WHEEL_DRIVE: return "driveW";
        case FRONT_SUSPENSION_LIFT_SPEED: return "fSusSpd";
        case BACK_SUSPENSION_LIFT_SPEED: return "bSusSpd";
        case SPRING_STIFFNESS: return "srngStfns";
        case DRIFT_MODE:
        case NONE: break;
    }
    return {};
}

} // namespace

// Reads the limits by the setting's name and lays them out for the slider. With a range of 2 to 6,
// a plain entry gets minValue 2 and maxValue 6; a reversed one gets 6 and 2, so moving right
// lowers the value.
void SuspensionSetting::TakeRange() {
    // Drift is on or off.
    const TuningRange* range = FindTuningRange(MemberOf(settingsEnum));
    // Where no range is found, the slider runs from 0 to 1.
    const float least = range ? range->least : 0;
    const float most = range ? range->most : 1;
    minValue = reversed ? most : least;
    maxValue = reversed ? least : most;
}

// Rests on the order of the enum: steer angle, power, driven wheels and drift stand side by side
// there. They are the four that Apply writes from the rounded number. An enumerator put between
// them would become whole as well, and one moved out would lose its whole steps.
bool SuspensionSetting::IsWhole() const {
    return settingsEnum >= MAX_STEER_ANGLE && settingsEnum <= DRIFT_MODE;
}

// The reverse of Apply: it gives the slider's number for what the record holds. Whole numbers are
// widened to float, drift becomes 1 or 0, and an entry without a setting reads as 0.
float SuspensionSetting::ValueIn(const CarTuningData& tuning) const {
    switch (settingsEnum) {
        case CAMBER_FRONT: return tuning.cambFront;
        case CAMBER_BACK: return tuning.cambBack;
        case WHEELBASE_WIDTH_FRONT: return tuning.wbFront;
        case WHEELBASE_WIDTH_BACK: return tuning.wbBack;
        case FRONT_SUSPENSION_LIFT_UP_LIMIT: return tuning.lftFrontUp;
        case FRONT_SUSPENSION_LIFT_DOWN_LIMIT: return tuning.lftFrontDown;
        case BEAMS_LENGHT: return tuning.beamsLenght;
        case BACK_SUSPENSION_LIFT_DOWN_LIMIT: return tuning.lftBackDown;
        case BACK_SUSPENSION_LIFT_UP_LIMIT: return tuning.lftBackUp;
        case WHEEL_WIDTH:
        case WHEEL_WIDTH_FRONT: return tuning.rimsWidthFront;
        case WHEEL_WIDTH_BACK: return tuning.rimsWidthBack;
        // With different sizes front and back, the slider starts from the front's, and the back's
        // is replaced only once Apply runs.
        case WHEEL_RADIUS_ALL:
        case WHEEL_RADIUS_FRONT: return tuning.rimsSize;
        case WHEEL_RADIUS_BACK: return tuning.rimsSizeB;
        case MAX_STEER_ANGLE: return static_cast<float>(tuning.steerAng);
        case DRIVE_POWER: return static_cast<float>(tuning.power);
        case WHEEL_DRIVE: return static_cast<float>(tuning.driveW);
        case DRIFT_MODE: return tuning.drift ? 1 : 0;
        case FRONT_SUSPENSION_LIFT_SPEED: return tuning.fSusSpd;
        case BACK_SUSPENSION_LIFT_SPEED: return tuning.bSusSpd;
        case SPRING_STIFFNESS: return tuning.srngStfns;
        case NONE: break;
    }
    return 0;
}

// Each case assigns the field inside the call's argument, so the record is written first and the
// car gets the value as the field holds it. Keeping both in one expression stops the car and the
// record from drifting apart.
void SuspensionSetting::Apply(float value, CarSettings& car, CarTuningData& tuning) const {
    // Rounds where a plain cast would cut off: a slider at 29.9999 gives 30, not 29. Only the four
    // whole settings use it; the others pass the value on unrounded.
    const int whole = static_cast<int>(std::lrint(value));
    switch (settingsEnum) {
        case CAMBER_FRONT: return car.ChangeFrontCamberAngle(tuning.cambFront = value);
        case CAMBER_BACK: return car.ChangeBackCamberAngle(tuning.cambBack = value);
        case WHEELBASE_WIDTH_FRONT: return car.ChangeWheelbaseFront(tuning.wbFront = value);
        case WHEELBASE_WIDTH_BACK: return car.ChangeWheelbaseBack(tuning.wbBack = value);
        case FRONT_SUSPENSION_LIFT_UP_LIMIT: return car.ChangeFrontUpLiftLimit(tuning.lftFrontUp = value, true);
        case FRONT_SUSPENSION_LIFT_DOWN_LIMIT: return car.ChangeFrontLiftLimitDown(tuning.lftFrontDown = value, true);
        case BEAMS_LENGHT: return car.ChangeBeamLenght(tuning.beamsLenght = value);
        case BACK_SUSPENSION_LIFT_DOWN_LIMIT: return car.ChangeBackLiftLimitDown(tuning.lftBackDown = value, true);
        case BACK_SUSPENSION_LIFT_UP_LIMIT: return car.ChangeBackUpLiftLimit(tuning.lftBackUp = value, true);
        // The chained assignment fills the back field, then the front one, and a single call with
        // NONE covers both axles. FRONT and BACK below touch their own field only.
        case WHEEL_WIDTH:
            return car.ChangeRimsWidth(tuning.rimsWidthFront = tuning.rimsWidthBack = value, WheelPosition::NONE);
        case WHEEL_WIDTH_FRONT: return car.ChangeRimsWidth(tuning.rimsWidthFront = value, WheelPosition::FRONT);
        case WHEEL_WIDTH_BACK: return car.ChangeRimsWidth(tuning.rimsWidthBack = value, WheelPosition::BACK);
        case WHEEL_RADIUS_ALL:
            return car.ChangeRimsSize(tuning.rimsSize = tuning.rimsSizeB = value, WheelPosition::NONE, fallbackRimSize);
        case WHEEL_RADIUS_FRONT:
            return car.ChangeRimsSize(tuning.rimsSize = value, WheelPosition::FRONT, fallbackRimSize);
        case WHEEL_RADIUS_BACK:
            return car.ChangeRimsSize(tuning.rimsSizeB = value, WheelPosition::BACK, fallbackRimSize);
        case MAX_STEER_ANGLE: return car.ChangeMaxSteerAngle(tuning.steerAng = whole);
        case DRIVE_POWER: return car.ChangeDrivePower(tuning.power = whole);
        case WHEEL_DRIVE: return car.ChangeDriveWheels(tuning.driveW = whole);
        // Goes by the rounded number: 0.4 becomes 0 and turns drift off, 0.6 becomes 1 and turns
        // it on.
        case DRIFT_MODE: return car.ChangeDriftMode(tuning.drift = whole != 0);
        case FRONT_SUSPENSION_LIFT_SPEED: return car.ChangeFrontLiftAnimationSpeed(tuning.fSusSpd = value);
        case BACK_SUSPENSION_LIFT_SPEED: return car.ChangeBackLiftAnimationSpeed(tuning.bSusSpd = value);
        case SPRING_STIFFNESS: return car.ChangeSpringStiffness(tuning.srngStfns = value);
        case NONE: return;
    }
}

} // namespace rz
