#pragma once

#include "car/records/CarPaintParam.h"
#include "garage/accessories/AccessoriesData.h"
#include "garage/decals/DecalData.h"
#include "garage/rims/RimData.h"

namespace rz {

// Every customisation of one car. An index of -1 means none.
struct CarTuningData {
    // None until the car has been painted.
    std::optional<std::vector<CarPaintParam>> paintParams;
    int TyreType = 0;
    // The body kit.
    int specialTuning = -1;
    // In drawing order.
    std::vector<DecalData> decals;
    std::vector<AccessoriesData> acesor;
    // Shown instead of `rimsID` when it has a part.
    RimData customRims;
    int rimsID = 0;
    int CoolerAir = -1;
    int Visor = -1;
    bool wheelArch = false;
    bool curbFeelers = false;
    bool bed = true;
    // The interior is shown.
    bool inter = true;
    std::string soundEngine = "0";
    // Offsets from the model's own sizes, front and back; -5 or less means not set.
    float rimsSize = 0;
    float rimsSizeB = 0;
    float rimsWidthFront = 0;
    float rimsWidthBack = 0;
    // Camber, in degrees.
    float cambBack = 0;
    float cambFront = 0;
    // The limits of the lifts.
    float lftFrontUp = 0;
    float lftFrontDown = 0;
    float lftBackUp = 0;
    float lftBackDown = 0;
    // How far the axles and the rear beams are shifted.
    float wbBack = 0;
    float wbFront = 0;
    float beamsLenght = 0;
    bool drift = false;
    int power = 1500;
    int steerAng = 22;
    // The speeds of the lifts, front and back.
    float fSusSpd = 6;
    float bSusSpd = 1.27f;
    float srngStfns = 2000;
    // The driven wheels: 0 rear, 1 front, 2 all.
    int driveW = 0;
    // From the player's public profile.
    bool isHidden = false;
    // In gold; above 0 the car is offered for trade.
    int minPrice = 0;
    // The id of the player who made this build.
    std::string creator;

    // As a car's record does.
    static constexpr bool readForgivingly = true;

    bool operator==(const CarTuningData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CarTuningData, (),
                      (paintParams, TyreType, specialTuning, decals, acesor, customRims, rimsID, CoolerAir, Visor,
                       wheelArch, curbFeelers, bed, inter, soundEngine, rimsSize, rimsSizeB, rimsWidthFront,
                       rimsWidthBack, cambBack, cambFront, lftFrontUp, lftFrontDown, lftBackUp, lftBackDown, wbBack,
                       wbFront, beamsLenght, drift, power, steerAng, fSusSpd, bSusSpd, srngStfns, driveW, isHidden,
                       minPrice, creator))

} // namespace rz
