#include "platform/vehicle/VehicleController.h"

#include <algorithm>

#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {
namespace {

constexpr float pullPerDriveForce = 4;
// Above this speed the engine's power, not its pull, is the limit.
constexpr float fullPowerSpeed = 14;
constexpr float topReverseSpeed = 10;
constexpr float airDrag = 1.3f;

// Decelerations of the whole car, in m/s².
constexpr float footBrake = 13;
constexpr float handBrake = 12;
constexpr float coasting = 0.7f;
// A car that is left alone below this speed is held.
constexpr float holdingSpeed = 0.6f;
constexpr float rollingAwaySpeed = 3;
constexpr float holding = 16;
constexpr float calmSpeed = 0.03f;
constexpr float furthestCreep = 1.5f;
constexpr float creepRate = 0.8f;
constexpr float frontBrakeShare = 0.62f;

// Firm dampers settle a car on the road, and soft ones let its front bounce from hop to hop.
constexpr float drivingDampers = 1.6f;
constexpr float hoppingDampers = 0.64f;

// In full locks a second, so that a button steers like a hand on a wheel.
constexpr float steerInRate = 3.5f;
constexpr float steerOutRate = 6;
// The slip angle at which a front tire grips best.
constexpr float bestSlipAngle = 2.5f;
constexpr float rearGripScale = 1.12f;
constexpr float yawDamping = 5;

constexpr float resetHeight = 1.6f;
constexpr float resetInterval = 2;

float Limited(float input, float least) {
    return std::isfinite(input) ? std::clamp(input, least, 1.0f) : 0;
}

} // namespace

RZ_COMPONENT(VehicleController);

void VehicleController::OnAttach() {
    _body = Object().GetOrAddComponent<RigidBody>();
}

RigidBody& VehicleController::Body() const {
    return *_body;
}

void VehicleController::ResetVehicle() {
    const auto now = static_cast<float>(Time::Now());
    if (now < lastResetPositionTime) return;
    // By the nose, as a car on its roof may have its Euler angles read as facing backwards.
    const Vector3 nose = _body->Rotation() * Axis::Forward;
    _body->Teleport(_body->Position() + Axis::Up * resetHeight, Euler(0, glm::degrees(std::atan2(nose.x, nose.z)), 0));
    _body->SetVelocity({});
    _body->SetAngularVelocity({});
    lastResetPositionTime = now + resetInterval;
}

void VehicleController::OnPhysicsStep() {
    steerInput = Limited(steerInput, -1);
    throttleInput = Limited(throttleInput, -1);
    brakeInput = Limited(brakeInput, 0);
    handbrakeInput = Limited(handbrakeInput, 0);

    const Vector3 velocity = Inverse(_body->Rotation()) * _body->Velocity();
    _speed = isEnabledHandbrake ? 0 : velocity.z;
    Steer(velocity);
    DriveAndBrake(velocity);
    if (std::abs(velocity.z) < rollingAwaySpeed) return;
    _body->AddForce(-_body->Velocity() * (airDrag * glm::length(velocity)));
    if (stabilityControl) Stabilise(velocity);
}

float VehicleController::Wheelbase() const {
    float front = 0;
    float back = 0;
    for (const VehicleWheel& wheel : wheels) {
        const float along =
            glm::dot(wheel.wheelCollider->Object().Position() - Object().Position(), Object().Forward());
        front = std::max(front, along);
        back = std::min(back, along);
    }
    return std::max(front - back, 1.0f);
}

void VehicleController::Steer(Vector3 velocity) {
    const bool returning = std::abs(steerInput) < std::abs(_steering) || steerInput * _steering < 0;
    _steering = MoveTowards(_steering, steerInput, (returning ? steerOutRate : steerInRate) * Time::PhysicsDelta);

    float lock = maxSteerAngle;
    float caster = 0;
    if (velocity.z > rollingAwaySpeed) {
        // At speed, full input asks for the tightest bend that the tires can hold.
        const float bend = Tire::Grip * Physics::Gravity * Wheelbase() / (velocity.z * velocity.z);
        lock = std::min(lock, glm::degrees(std::atan(bend)) + bestSlipAngle * (stabilityControl ? 1 : 3));
        // In a slide the front wheels trail into the way that the car really goes.
        const float slide = glm::degrees(std::atan2(velocity.x, velocity.z));
        caster = slide - std::clamp(slide, -8.0f, 8.0f);
    }
    _steerAngle = std::clamp(_steering * lock + caster, -std::abs(maxSteerAngle), std::abs(maxSteerAngle));
    for (const VehicleWheel& wheel : wheels) {
        wheel.wheelCollider->steerAngle = wheel.sidePos == WheelPosition::FRONT ? _steerAngle : 0;
    }
}

void VehicleController::DriveAndBrake(Vector3 velocity) {
    const float speed = glm::length(Vector2(_body->Velocity().x, _body->Velocity().z));
    const float throttle = isEnabledHandbrake ? 0 : throttleInput;
    const float handbrake = HandbrakeApplied();
    const float fading = throttle < 0 ? InverseLerp(-topReverseSpeed, -topReverseSpeed / 2, velocity.z)
                                      : fullPowerSpeed / std::max(speed, fullPowerSpeed);
    const auto driven = static_cast<float>(std::ranges::count(wheels, true, &VehicleWheel::drive));
    const float pull = throttle * maxDriveForce * pullPerDriveForce * fading / std::max(driven, 1.0f);
    // The body swings as it hops, so once it is held it takes more speed to count as rolling again.
    _held = throttle == 0 && speed < (_held ? rollingAwaySpeed : holdingSpeed);
    const float creep = CreepBack();
    const bool standsOnRear = std::ranges::any_of(wheels, [](const VehicleWheel& wheel) {
        return wheel.sidePos != WheelPosition::FRONT && wheel.wheelCollider->Load() > 0;
    });

    for (const VehicleWheel& wheel : wheels) {
        const bool front = wheel.sidePos == WheelPosition::FRONT;
        float slowing = brakeInput * footBrake * (front ? frontBrakeShare : 1 - frontBrakeShare);
        // One axle holds a standing car. The other must roll, as it swings back and forth when the car tilts.
        const bool parked = _held && front != standsOnRear;
        if (parked) slowing += holding;
        if (!front) slowing += handbrake * handBrake + (throttle == 0 ? coasting : 0);
        wheel.wheelCollider->damperScale = !_held ? drivingDampers : front ? hoppingDampers : 1;

        Tire& tire = wheel.wheelCollider->tire;
        tire.drive = wheel.drive ? pull : 0;
        tire.brake = slowing * _body->Mass() / 2;
        tire.parked = parked;
        tire.creep = parked && !front ? creep : 0;
        tire.antiLock = antiLockBrakes && !parked && (front || handbrake == 0);
        tire.tractionControl = tractionControl;
        tire.gripScale = !front && stabilityControl ? rearGripScale : 1;
    }
}

// Each hop carries a car a little way along, so while its front is in the air it rolls back to where it stood.
float VehicleController::CreepBack() {
    const auto rear = std::ranges::find(wheels, WheelPosition::BACK, &VehicleWheel::sidePos);
    if (rear == wheels.end()) return 0;
    const Vector3 place = rear->wheelCollider->Object().Position();
    const bool calm = glm::length(_body->Velocity()) + glm::length(_body->AngularVelocity()) < calmSpeed;
    if (!_held || calm || glm::distance(place, _parkedAt) > furthestCreep) _parkedAt = place;
    const bool hopping = std::ranges::none_of(wheels, [](const VehicleWheel& wheel) {
        return wheel.sidePos == WheelPosition::FRONT && wheel.wheelCollider->IsGrounded();
    });
    const Vector3 ahead = Normalized(glm::cross(Object().Right(), Axis::Up));
    return hopping ? glm::dot(_parkedAt - place, ahead) * creepRate : 0;
}

// Takes out the turning that the steering did not ask for, as braking single wheels would.
void VehicleController::Stabilise(Vector3 velocity) {
    const auto gripping = [](const VehicleWheel& wheel) { return wheel.wheelCollider->IsGrounded(); };
    if (HandbrakeApplied() > 0 || std::ranges::count_if(wheels, gripping) < 3) return;
    const float fastest = Tire::Grip * Physics::Gravity / std::abs(velocity.z);
    const float wanted = std::clamp(velocity.z * std::tan(glm::radians(_steerAngle)) / Wheelbase(), -fastest, fastest);
    const float actual = glm::dot(_body->AngularVelocity(), Object().Up());
    const float excess = actual - std::clamp(actual, std::min(wanted, 0.0f), std::max(wanted, 0.0f));
    _body->AddRelativeTorque({0, -std::clamp(excess, -0.6f, 0.6f) * yawDamping, 0}, ForceMode::Acceleration);
}

void VehicleController::OnLateFrame() {
    for (const VehicleWheel& wheel : wheels) {
        if (!wheel.wheelTransform) continue;
        const WheelCollider& collider = *wheel.wheelCollider;
        wheel.wheelTransform->SetPosition(collider.HubPosition());
        wheel.wheelTransform->SetLocalRotation(Euler(collider.RollAngle(), collider.steerAngle, 0));
    }
}

} // namespace rz
