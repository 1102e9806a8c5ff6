#pragma once

#include "platform/scene/Component.h"

namespace rz {

class VehicleController;

// Drives the VehicleController on its object from the virtual axes. A subclass may read other devices.
class VehicleInput : public Component {
public:
    // While it is off, nothing is sent and the vehicle keeps its inputs.
    bool controlable = true;
    std::string steerAxis = "Horizontal";
    std::string throttleAxis = "Vertical";
    std::string handbrakeAxis = "Jump";
    std::string resetButton = "Return";

    // As of the last physics step.
    float Steer = 0;
    float Accell = 0;
    float Handbrake = 0;
    float reverseInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    virtual float ReadSteer() const;
    // Forward is positive.
    virtual float ReadPedals() const;
    virtual float ReadHandbrake() const;

private:
    Ref<VehicleController> _vehicle;
    bool _resetRequested = false;

    BOOST_DESCRIBE_CLASS(VehicleInput, (Component),
                         (controlable, steerAxis, throttleAxis, handbrakeAxis, resetButton, Steer, Accell, Handbrake,
                          reverseInput, throttleInput, brakeInput),
                         (), ())
};

} // namespace rz
