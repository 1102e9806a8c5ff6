#include <cmath>

#include "car/CarSettings.h"
#include "online/cars/NetworkPlayerCar.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float standingFactor = 9;
// How much faster than its owner says a car may be seen to move, in metres a second.
constexpr float speedSlack = 5;

// Its axis times its angle in radians, by the shorter way.
Vector3 TurnBetween(Quaternion from, Quaternion to) {
    Quaternion turn = to * Inverse(from);
    if (turn.w < 0) turn = -turn;
    const Vector3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, turn.w) / sine) : axis;
}

} // namespace

void NetworkPlayerCar::OnSerializeView(StateStream& stream) {
    if (!initialized) return;
    CarState state = stream.IsWriting() ? CarState::Of(*car) : _rest;
    state.Serialize(stream, _rest);
    if (stream.IsWriting()) return;
    if (_playback.IsEmpty()) {
        correctPlayerPos = state.position;
        correctPlayerRot = state.rotation;
    }
    _playback.Add(stream.Seconds(), std::move(state));
}

void NetworkPlayerCar::OnPhysicsStep() {
    if (!initialized || _playback.IsEmpty()) return;
    const CarState state = _playback.Advance(Time::PhysicsDelta);
    state.ApplyTo(*car);
    ActiveCarEngine(!state.handbrakeEngaged);
    Follow(state);
    correctPlayerPos = state.position;
    correctPlayerRot = state.rotation;
}

// The body is steered by its velocities, so that it still meets the ground and other cars, and is drawn between the
// physics steps like any other. It does what the owner's did in this step, and makes good a share of its error.
void NetworkPlayerCar::Follow(const CarState& state) {
    constexpr float step = Time::PhysicsDelta;
    RigidBody& body = *car->carRigidbody;
    currentVelocity = state.velocity;
    const Vector3 gap = state.position - body.Position();
    if (teleports && glm::dot(gap, gap) > diffDistanceBeforeTeleport) {
        body.Teleport(state.position, state.rotation);
        body.SetVelocity(currentVelocity);
        return body.SetAngularVelocity({});
    }

    const bool standing = currentVelocity == Vector3(0);
    fractional = standing ? standingFactor : 1;
    body.SetFreezeRotation(standing);
    Vector3 spin;
    if (standing) {
        body.Teleport(body.Position(), Slerp(body.Rotation(), state.rotation, step * rotateMultipler));
    } else {
        spin = TurnBetween(correctPlayerRot, state.rotation) / step +
               TurnBetween(body.Rotation(), correctPlayerRot) * rotateMultipler;
        body.SetAngularVelocity(spin);
    }

    const Vector3 travel =
        MoveTowards({}, (state.position - correctPlayerPos) / step, glm::length(currentVelocity) + speedSlack);
    const Vector3 closing =
        (correctPlayerPos - body.Position()) * Clamp01(step * fractional * movementMultipler) / step;
    body.SetVelocity(travel + closing + glm::cross(spin, body.WorldCenterOfMass() - body.Position()));
}

} // namespace rz
