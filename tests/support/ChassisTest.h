#pragma once

#include <array>

#include "car/hydraulics/BaseCarController.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/GameTest.h"

namespace rz {

// Cars on a wide, level ground.
class ChassisTest : public GameTest {
protected:
    // In the order of the vehicle's wheels.
    using Corners = std::array<float, 4>;
    enum Corner { FrontLeft, FrontRight, BackLeft, BackRight };

    ChassisTest();

    // The addresses of bare rigs at the extremes of the measures, and of every model.
    std::vector<std::string> EveryCar();
    // Replaces the car with a new one that has settled on its wheels. A model is given its stock record.
    void Spawn(const std::string& address = "Rigs/Usual");
    // Takes this one, which has not yet moved, as the car.
    void Watch(Ref<BaseCarController> newCar);

    // Runs frames at `frameRate`, calling `eachFrame` before each.
    void Run(double seconds, const Action& eachFrame = {});
    void Hold(const std::string& button, double seconds, const Action& eachFrame = {});

    // How far the body stands above its rest over each wheel, and each tire above the ground.
    Corners Lift() const;
    Corners Air() const;
    RigidBody& Body() const { return vehicle->Body(); }
    // From upright, in degrees.
    float Tilt() const { return Angle(car->Object().Up(), Axis::Up); }

    Ref<BaseCarController> car;
    Ref<VehicleController> vehicle;
    int frameRate = 60;

private:
    // Buttons change as a frame begins, as they do under a finger.
    std::vector<Action> _pendingInput;
    std::array<Vector3, 4> _restingHubs;
};

} // namespace rz
