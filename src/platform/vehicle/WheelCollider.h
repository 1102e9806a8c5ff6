#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/Tire.h"

namespace rz {

struct SuspensionSpring {
    float spring = 90000;
    float damper = 2000;
    // The share of the travel that is used up at rest.
    float targetPosition = 0.5f;
};
BOOST_DESCRIBE_STRUCT(SuspensionSpring, (), (spring, damper, targetPosition))

// Kept for whoever tunes a wheel by them; the grip itself comes from Tire.
struct FrictionCurve {
    float extremumSlip = 0;
    float extremumValue = 0;
    float asymptoteSlip = 0;
    float asymptoteValue = 0;
    float stiffness = 1;
};
BOOST_DESCRIBE_STRUCT(FrictionCurve, (), (extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness))

// A sprung wheel under the nearest RigidBody. Its object marks the hub at rest, and the spring works along the
// body's own vertical, however the object is turned. Moving the object pushes on the spring: that is all there is to
// hydraulics.
class WheelCollider : public Component {
public:
    // In the tuning's own unit: radiusOffset + radiusScale * radius metres.
    float radius = 0.33f;
    float radiusScale = 1;
    float radiusOffset = 0;
    float suspensionDistance = 0.3f;
    SuspensionSpring suspensionSpring;
    float damperScale = 1;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

    // Degrees, positive to the right.
    float steerAngle = 0;
    Tire tire;

    float RadiusInMetres() const { return std::max(0.05f, radiusOffset + radiusScale * radius); }
    bool IsGrounded() const { return _ground.has_value(); }
    const std::optional<RayHit>& GroundHit() const { return _ground; }
    // 0 hanging free, 1 on the bump stop.
    float Compression() const { return Clamp01(_compression / suspensionDistance); }
    // Newtons.
    float Load() const { return _load; }
    float Rpm() const { return tire.RimSpeed() / RadiusInMetres() * 30 / Pi; }
    // Where the hub is drawn, and how far the wheel has rolled, in degrees.
    Vector3 HubPosition() const;
    float RollAngle() const;

    void OnEnable() override;

private:
    friend class WheelSet;

    Vector3 MountOn(const SceneObject& body) const;
    // True when it differs from the last step in a way that a sleeping body must feel.
    bool BeginStep(const RigidBody& body);
    // `progress` is how much of the step has passed.
    void Probe(const RigidBody& body, float progress, float sprungMass, LayerMask layers);
    void Push(RigidBody& body, float sprungMass, float seconds);
    void EndStep();

    Ref<SceneObject> _body;
    // In the body's axes: at the last step, and at this one.
    Vector3 _mountBefore;
    Vector3 _mount;
    Vector3 _hubBefore;
    Vector3 _hub;
    bool _stepped = false;
    float _steppedRadius = 0;
    std::optional<RayHit> _ground;
    // Of the body over the ground, at the tire.
    Vector3 _velocity;
    float _compression = 0;
    float _load = 0;
    float _rollBefore = 0;
    float _roll = 0;

    BOOST_DESCRIBE_CLASS(WheelCollider, (Component),
                         (radius, radiusScale, radiusOffset, suspensionDistance, suspensionSpring, forwardFriction,
                          sidewaysFriction),
                         (), ())
};

} // namespace rz
