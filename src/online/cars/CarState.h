#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace rz {

class CarSettings;
class StateStream;

// What a car's owner tells the room at each tick.
struct CarState {
    float steer = 0;
    float throttle = 0;
    float brake = 0;
    float handbrake = 0;
    bool handbrakeEngaged = false;

    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;

    // Local: the front right and left rim pivots, then the rear right and left arms.
    std::array<Vector3, 4> suspension;
    std::array<Quaternion, 2> rearArms;
    // The layers that the model has, and then its turntable.
    std::vector<Quaternion> bed;

    static CarState Of(const CarSettings& car);
    // All but the movement.
    void ApplyTo(CarSettings& car) const;

    // `rest` is the same car as it was made; a state that is to be read starts as a copy of it.
    void Serialize(StateStream& stream, const CarState& rest);
    static CarState Blend(const CarState& from, const CarState& to, float t);
    // Goes on as it went at the newest, turning as it turned since `before`.
    static CarState Ahead(const CarState& before, const CarState& newest, float gap, float seconds);
};

} // namespace rz
