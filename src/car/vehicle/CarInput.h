#pragma once

#include "platform/vehicle/VehicleInput.h"

namespace rz {

class BackSuspensionController;
class FrontSuspensionController;

// Drives by the steering type that the player chose, and lists the car's hydraulics for those who work them.
class CarInput : public VehicleInput {
public:
    std::vector<Ref<BackSuspensionController>> suspensionControllersBack;
    std::vector<Ref<FrontSuspensionController>> suspensionControllersFront;

private:
    float ReadSteer() const override;
    float ReadPedals() const override;
    float ReadHandbrake() const override;

    BOOST_DESCRIBE_CLASS(CarInput, (VehicleInput), (suspensionControllersBack, suspensionControllersFront), (), ())
};

} // namespace rz
