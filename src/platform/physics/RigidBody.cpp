/*
 * Holds the settings, readings and pushes of a body over its Bullet counterpart. A setting that
 * Bullet needs built in only marks the body stale, and FollowScene rebuilds it later. Continuous
 * forces add up in _force and _torque for SubStep to spend and EndStep to clear, while impulses
 * and velocities reach Bullet at once.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(RigidBody);

RigidBody::RigidBody() : _native(new Native) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
    _native->stale |= std::exchange(_mass, mass) != mass;
}

void RigidBody::SetDrag(float linear, float angular) {
    _drag = linear;
    _angularDrag = angular;
}

void RigidBody::SetUseGravity(bool useGravity) {
    _native->stale |= std::exchange(_useGravity, useGravity) != useGravity;
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    // Makes both ends of the blend equal; otherwise BeginStep would read the gap between them as a
    // kinematic velocity.
    if (IsActiveAndEnabled()) Teleport(Object().Position(), Object().Rotation());
    _isKinematic = isKinematic;
    _native->stale = true;
    _native->bullet.setLinearVelocity({0, 0, 0});
    _native->bullet.setAngularVelocity({0, 0, 0});
}

void RigidBody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    _native->bullet.setAngularFactor(freeze ? 0 : 1);
    if (freeze) _native->bullet.setAngularVelocity({0, 0, 0});
}

// The comparison is with the stored centre, so slow drift adds up until it counts.
void RigidBody::SetCenterOfMass(Vector3 center) {
    // A centre that is worked out anew each step differs by its rounding only.
    if (!IsFinite(center) || glm::distance(center, _centerOfMass) < 1e-3f) return;
    _centerOfMass = center;
    _native->stale = true;
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return FromBullet(_native->bullet.getCenterOfMassPosition());
}

Vector3 RigidBody::Position() const {
    // A move that the simulation has not taken over yet wins, since FollowObject will adopt it.
    return ObjectWasMoved() ? Object().Position() : Simulated().position;
}

Quaternion RigidBody::Rotation() const {
    return ObjectWasMoved() ? Object().Rotation() : Simulated().rotation;
}

Vector3 RigidBody::Velocity() const {
    return FromBullet(_native->bullet.getLinearVelocity());
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (_isKinematic || !IsFinite(velocity) || velocity == Velocity()) return;
    _native->bullet.setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

Vector3 RigidBody::AngularVelocity() const {
    return FromBullet(_native->bullet.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (_isKinematic || _freezeRotation || !IsFinite(velocity) || velocity == AngularVelocity()) return;
    _native->bullet.setAngularVelocity(ToBullet(velocity));
    WakeUp();
}

Vector3 RigidBody::PointVelocity(Vector3 point) const {
    // A spin of (0, 2, 0) adds (0, 0, -6) at a point 3 along x from the centre of mass.
    return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass());
}

Vector3 RigidBody::PointVelocityBeforeStep(Vector3 point) const {
    return _velocityBefore + glm::cross(_angularVelocityBefore, point - WorldCenterOfMass());
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic || !IsFinite(force) || force == Vector3(0)) return;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= _mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        _force += force;
    } else {
        // Bullet divides by the mass it holds, so a stale body has to be rebuilt first.
        Prepared().bullet.applyCentralImpulse(ToBullet(force));
    }
    WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic || !IsFinite(torque) || torque == Vector3(0)) return;
    btRigidBody& bullet = Prepared().bullet;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Turns the vector into the body's axes, where inertia is a plain factor for each axis,
        // and then back.
        torque = Rotation() * (Inverse(Rotation()) * torque * FromBullet(bullet.getLocalInertia()));
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        _torque += torque;
    } else {
        bullet.applyTorqueImpulse(ToBullet(torque));
    }
    WakeUp();
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void RigidBody::ApplyImpulse(Vector3 impulse, Vector3 point) {
    _native->bullet.applyImpulse(ToBullet(impulse), ToBullet(point - WorldCenterOfMass()));
}

float RigidBody::MassAt(Vector3 point, Vector3 direction) const {
    // At the centre of mass the result below is the mass itself; where the push also turns the
    // body, it is less. Bullet's denominator is zero for a kinematic body and still counts the
    // turning of a frozen one, so both take the plain mass.
    if (_isKinematic || _freezeRotation) return _mass;
    return 1 / _native->bullet.computeImpulseDenominator(ToBullet(point), ToBullet(direction));
}

bool RigidBody::IsSleeping() const {
    return !_native->bullet.isActive();
}

void RigidBody::WakeUp() {
    _native->bullet.activate();
}

} // namespace rz
