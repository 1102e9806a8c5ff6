#pragma once

#include "platform/core/Math.h"

namespace rz {

// The device's own motion sensor, through SDL.
namespace Accelerometer {

// Where gravity pulls, in g, for a device held sideways: +X to the screen's right, +Y to its top. Zero without a
// sensor.
Vector3 Acceleration();
// For scripts and tests: stands in for the sensor from now on.
void Simulate(Vector3 acceleration);

} // namespace Accelerometer

} // namespace rz
