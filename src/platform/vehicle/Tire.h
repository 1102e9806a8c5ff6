#pragma once

#include "platform/core/Math.h"

namespace rz {

// The rubber between a wheel and the ground. Its tread bends like a spring, which holds a standing car still, and
// rolling straightens it, which gives a moving car its slip angle. x is to the right, y forward.
class Tire {
public:
    static constexpr float Grip = 1.15f;

    // Newtons at the ground.
    float drive = 0;
    float brake = 0;
    // Each holds its force to what the tire has left after cornering.
    bool antiLock = false;
    bool tractionControl = false;
    // A parked tire keeps its grip while the car's weight is thrown off it, so that a hopping car stays in place.
    bool parked = false;
    // The speed at which the brake holds it.
    float creep = 0;
    // Above 1 at the rear makes a car stable.
    float gripScale = 1;

    // The force on the car, given its velocity over the ground.
    Vector2 Roll(Vector2 velocity, float load, float sprungMass, float seconds);
    void Fly(float seconds);
    void Stop() { _rimSpeed = _slip = 0; }

    // Metres a second: of the tread about the hub, and of the tread over the ground while it skids.
    float RimSpeed() const { return _rimSpeed; }
    float Slip() const { return _slip; }

private:
    Vector2 _bend;
    // How much faster than the ground a spinning tire runs.
    float _spin = 0;
    float _rimSpeed = 0;
    float _slip = 0;
};

} // namespace rz
