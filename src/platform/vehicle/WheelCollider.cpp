#include "platform/vehicle/WheelCollider.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/WheelSet.h"

namespace rz {
namespace {

// Ground that is steeper to the body than this is a wall.
constexpr float leastUprightness = 0.3f;
constexpr float bumpStopStiffness = 4;
// A mount that is put somewhere at once, or a larger tire, must not fire the car into the air. Metres a second.
constexpr float fastestMount = 4;
constexpr float fastestGrowth = 0.4f;
// Cornering forces act this far from the ground towards the centre of mass, so that a raised car slides before it
// tips over.
constexpr float rollCenterHeight = 0.5f;

} // namespace

RZ_COMPONENT(WheelCollider);

void WheelCollider::OnEnable() {
    const Ref<RigidBody> body = Object().GetComponentInParent<RigidBody>();
    if (!body) throw Error("The wheel {} has no RigidBody above it", Object().name);
    _body = body->Object();
    _stepped = false;
    _steppedRadius = RadiusInMetres();
    _body->GetOrAddComponent<WheelSet>().Add(*this);
}

Vector3 WheelCollider::HubPosition() const {
    if (!_stepped) return Object().Position();
    return _body->PointToWorld(Lerp(_hubBefore, _hub, Time::PhysicsBlend()));
}

float WheelCollider::RollAngle() const {
    return Lerp(_rollBefore, _roll, Time::PhysicsBlend());
}

// From the local poses, so that it does not flicker with the rounding of a place far from the origin.
Vector3 WheelCollider::MountOn(const SceneObject& body) const {
    Vector3 mount;
    for (const SceneObject* object = &Object(); object && object != &body; object = object->Parent().Get()) {
        mount = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * mount);
    }
    return mount;
}

bool WheelCollider::BeginStep(const RigidBody& body) {
    const Vector3 wanted = MountOn(body.Object());
    if (!std::exchange(_stepped, true)) _mount = _hub = wanted;
    _mountBefore = _mount;
    if (IsFinite(wanted) && glm::distance(_mount, wanted) > 1e-4f) {
        _mount = MoveTowards(_mount, wanted, fastestMount * Time::PhysicsDelta);
    }
    _hubBefore = _hub;
    _rollBefore = _roll = std::fmod(_roll, 360.0f);
    const bool resized = _steppedRadius != RadiusInMetres();
    _steppedRadius = MoveTowards(_steppedRadius, RadiusInMetres(), fastestGrowth * Time::PhysicsDelta);
    return resized || _mount != _mountBefore || tire.drive != 0;
}

void WheelCollider::Probe(const RigidBody& body, float progress, float sprungMass, LayerMask layers) {
    const auto& [spring, damper, target] = suspensionSpring;
    const float travel = suspensionDistance;
    const Quaternion rotation = body.Rotation();
    const Vector3 up = rotation * Axis::Up;
    const Vector3 top =
        body.Position() + rotation * Lerp(_mountBefore, _mount, progress) + up * (travel * (1 - target));

    _compression = _load = 0;
    _ground = Physics::Raycast({top, -up}, {travel + _steppedRadius / leastUprightness, layers, &body});
    const float uprightness = _ground ? glm::dot(_ground->normal, up) : 0;
    // A round tire meets slanting ground before the ray's own point does.
    const float drop = uprightness < leastUprightness ? travel : _ground->distance - _steppedRadius / uprightness;
    if (drop >= travel) return _ground.reset();

    _ground->point = top - up * drop - _ground->normal * _steppedRadius;
    _velocity = body.PointVelocity(_ground->point);
    if (_ground->body) _velocity -= _ground->body->PointVelocity(_ground->point);
    const Vector3 mountVelocity = rotation * (_mount - _mountBefore) / Time::PhysicsDelta;
    const float closing = -glm::dot(_velocity + mountVelocity, _ground->normal) / uprightness;

    _compression = travel - drop;
    _load = std::max(0.0f, sprungMass * Physics::Gravity + spring * (_compression - target * travel) +
                               damper * damperScale * closing + bumpStopStiffness * spring * std::max(0.0f, -drop));
}

void WheelCollider::Push(RigidBody& body, float sprungMass, float seconds) {
    if (!_ground) return tire.Fly(seconds);
    const Vector3 normal = _ground->normal;
    const Vector3 point = _ground->point;
    const Vector3 axle = body.Rotation() * (AngleAxis(steerAngle, Axis::Up) * Axis::Right);
    const Vector3 forward = Normalized(glm::cross(axle, normal));
    const Vector3 right = glm::cross(normal, forward);

    const Vector2 grip =
        tire.Roll({glm::dot(_velocity, right), glm::dot(_velocity, forward)}, _load, sprungMass, seconds);
    const float height = glm::dot(body.WorldCenterOfMass() - point, normal);
    body.ApplyImpulse((normal * _load + forward * grip.y) * seconds, point);
    body.ApplyImpulse(right * grip.x * seconds, point + normal * (height * rollCenterHeight));

    if (const Ref<RigidBody> carrier = _ground->body; carrier && !carrier->IsKinematic()) {
        // Something light would be shot away by the whole load.
        const float share = Clamp01(carrier->Mass() / sprungMass);
        carrier->ApplyImpulse(-(normal * _load + forward * grip.y + right * grip.x) * (seconds * share), point);
    }
}

void WheelCollider::EndStep() {
    // On the bump stop the drawn wheel rises further, rather than sink into the ground.
    _hub = _mount + Axis::Up * (_compression - suspensionDistance * suspensionSpring.targetPosition);
    _roll += glm::degrees(tire.RimSpeed() / _steppedRadius) * Time::PhysicsDelta;
}

} // namespace rz
