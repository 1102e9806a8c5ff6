#include "platform/vehicle/Tire.h"

#include <algorithm>

namespace rz {
namespace {

// For each kilogram that the wheel carries.
constexpr float treadStiffness = 500;
constexpr float treadDamping = 16;
// The distance in which rolling straightens the tread.
constexpr float relaxationLength = 0.35f;
// What the aids let the engine or the brake use of the grip.
constexpr float aidedShare = 0.9f;
// The wheel and its drive line, as a mass at the tread.
constexpr float spinningMass = 60;
constexpr float fastestSpin = 9;
// Newtons for each kilogram.
constexpr float parkedLoad = 20;

} // namespace

Vector2 Tire::Roll(Vector2 velocity, float load, float sprungMass, float seconds) {
    const float grip = Grip * gripScale * (parked ? std::max(load, parkedLoad * sprungMass) : load);
    const float stiffness = treadStiffness * sprungMass * gripScale;
    const float speed = std::abs(velocity.y);
    // It only has to calm a standing car; at speed it would count as grip.
    const float damping = treadDamping * sprungMass / (1 + speed * 0.3f);
    const bool locked = !antiLock && brake > grip;

    velocity.y -= creep;
    _bend += velocity * seconds;
    if (!locked) _bend.x /= 1 + speed * seconds / relaxationLength;
    Vector2 force = -_bend * stiffness - velocity * damping;

    const float left = aidedShare * std::sqrt(std::max(grip * grip - force.x * force.x, grip * grip * 0.25f));
    const float braking = antiLock && speed > 1 ? std::min(brake, left) : brake;
    const float driving = tractionControl ? std::clamp(drive, -left, left) : drive;
    force.y = std::clamp(force.y, -braking, braking) + driving;
    _bend.y = std::clamp(_bend.y, -braking / stiffness, braking / stiffness);

    const float demand = glm::length(force);
    const bool skidding = demand > grip;
    if (skidding && (locked || _spin != 0)) {
        // A tire that slides drags straight against its sliding, and no longer steers.
        const Vector2 sliding(velocity.x, locked ? velocity.y : -_spin);
        if (glm::length(sliding) > 0.5f) force = -glm::normalize(sliding) * demand;
    }
    if (skidding) force *= grip / demand;
    const float bent = glm::length(_bend) * stiffness;
    if (bent > grip) _bend *= grip / bent;

    const bool spinning = skidding && !tractionControl && drive != 0;
    _spin = spinning ? std::clamp(_spin + (drive - force.y) / spinningMass * seconds, -fastestSpin, fastestSpin)
                     : MoveTowards(_spin, 0, grip / spinningMass * seconds);
    _rimSpeed = locked ? creep : velocity.y + _spin;
    _slip = skidding && load > 0 ? glm::length(Vector2(velocity.x, velocity.y - _rimSpeed)) : 0;
    return force;
}

void Tire::Fly(float seconds) {
    _bend = {};
    _spin = _slip = 0;
    _rimSpeed = MoveTowards(_rimSpeed, 0, (0.5f + brake / spinningMass) * seconds);
}

} // namespace rz
