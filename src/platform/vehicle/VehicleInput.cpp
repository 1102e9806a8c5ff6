/*
 * Reads the steering, pedal and handbrake axes at each physics step and sends them to the
 * VehicleController on the same object. One pedal axis serves for gas and brake, and the car's
 * speed decides which is meant. A press of the reset button is noted per frame and passed on by
 * the next step, after the inputs.
 */
#include "platform/vehicle/VehicleInput.h"

#include <algorithm>

#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {
namespace {

constexpr float rollingSpeed = 0.1f;
constexpr float leastDemand = 0.1f;

} // namespace

RZ_COMPONENT(VehicleInput);

void VehicleInput::OnCreate() {
    _vehicle = GetComponent<VehicleController>();
}

void VehicleInput::OnFrame() {
    // Latched here, because a frame can pass without a physics step and the press would be lost.
    if (controlable && VirtualInput::Pressed(resetButton)) _resetRequested = true;
}

void VehicleInput::OnPhysicsStep() {
    if (!_vehicle || !controlable) return;
    Steer = std::clamp(ReadSteer(), -1.0f, 1.0f);
    Accell = Clamp01(ReadPedals());
    reverseInput = Clamp01(-ReadPedals());
    Handbrake = Clamp01(ReadHandbrake());

    // Each pedal brakes while the car rolls against it, and then drives it the other way.
    const float speed = _vehicle->Speed();
    throttleInput = brakeInput = 0;
    // With the pedals at -0.6, a car at 5 m/s gets brake 0.6, and at 0.1 m/s or less throttle
    // -0.6.
    if (speed > rollingSpeed) {
        throttleInput = Accell;
        brakeInput = reverseInput;
    } else if (reverseInput > leastDemand) {
        throttleInput = -reverseInput;
    } else if (Accell > leastDemand) {
        (speed < -rollingSpeed ? brakeInput : throttleInput) = Accell;
    }

    _vehicle->steerInput = Steer;
    _vehicle->throttleInput = throttleInput;
    _vehicle->brakeInput = brakeInput;
    _vehicle->handbrakeInput = Handbrake;
    if (std::exchange(_resetRequested, false)) _vehicle->ResetVehicle();
}

float VehicleInput::ReadSteer() const {
    return VirtualInput::Axis(steerAxis);
}

// Called twice a step, so an override must not use up its reading.
float VehicleInput::ReadPedals() const {
    return VirtualInput::Axis(throttleAxis);
}

float VehicleInput::ReadHandbrake() const {
    return VirtualInput::Axis(handbrakeAxis);
}

} // namespace rz
