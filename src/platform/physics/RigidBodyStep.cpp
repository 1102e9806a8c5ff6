/*
 * Carries a body's pose between the scene object and Bullet. Show writes a pose to the object and
 * remembers its version, so a different version later means that something else moved the object,
 * and FollowObject passes that move on to the simulation. In a step PhysicsWorld calls
 * FollowScene, BeginStep, SubStep and EndStep in that order, and between steps ShowBlended mixes
 * _previous and _current. Rebuild makes Bullet's body anew once it is stale.
 */
#include "platform/core/Geometry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float sleepingSpeed = 0.04f;
// An object that is moved further than this has jumped; one that is moved less is being steered.
constexpr float jumpDistance = 1;

bool Differ(const Matrix4& a, const Matrix4& b) {
    for (int column = 0; column < 4; ++column) {
        if (glm::distance(a[column], b[column]) > 1e-3f) return true;
    }
    return false;
}

} // namespace

void RigidBody::OnEnable() {
    _native->body = this;
    _native->object = &Object();
    _native->stale = true;
    _native->bullet.setUserPointer(static_cast<Solid*>(_native.get()));
    _native->bullet.setSleepingThresholds(sleepingSpeed, sleepingSpeed);
    Teleport(Object().Position(), Object().Rotation());
    Service<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

void RigidBody::OnPhysicsStep() {
    if (_isKinematic) return;
    // Comes before Show, which would otherwise overwrite a move made since the object was last
    // shown.
    FollowObject();
    Show(_current);
}

RigidBody::Native& RigidBody::Prepared() {
    if (!IsActiveAndEnabled()) return *_native;
    Service<PhysicsWorld>().PlaceNewColliders();
    FollowScene();
    return *_native;
}

Matrix4 RigidBody::PlacementOf(const Collider& collider) const {
    Matrix4 placement = Compose(collider.Center());
    // Walks up from the collider to the body, then applies the body's world scale but not its
    // position or rotation. A child at x = 1 under a body scaled by 2 ends at x = 2.
    for (const SceneObject* object = &collider.Object(); object && object != &Object();
         object = object->Parent().Get()) {
        placement = object->LocalMatrix() * placement;
    }
    return Compose({}, {}, Object().WorldScale()) * placement;
}

void RigidBody::Rebuild() {
    Native& native = *_native;
    btRigidBody& bullet = native.bullet;
    btDiscreteDynamicsWorld& dynamics = Service<PhysicsWorld>().Dynamics();
    // Bullet sorts bodies by their flags when they are added, so the body leaves the world while
    // these change.
    if (bullet.isInWorld()) dynamics.removeRigidBody(&bullet);
    native.stale = false;
    native.pieces.clear();

    Bounds bounds;
    for (const Ref<Collider>& collider : native.colliders) {
        const auto shape = collider->MakeShape(collider->Object().WorldScale(), true);
        if (!shape) continue;
        const Matrix4 placement = PlacementOf(*collider);
        const Quaternion rotation = Inverse(Object().Rotation()) * collider->Object().Rotation();
        native.pieces.push_back({collider, shape, ToBullet(Vector3(placement[3]), rotation), placement});
        btVector3 low, high;
        shape->getAabb(native.pieces.back().pose, low, high);
        bounds.Add(Bounds{FromBullet(low), FromBullet(high)});
        bullet.setFriction(std::sqrt(collider->Friction()));
    }
    const bool centered = _centerOfMass == Vector3(0) && !bounds.Empty();
    native.center = centered ? bounds.Center() : _centerOfMass * Object().WorldScale();
    native.compound.reset(new btCompoundShape(false));
    for (Solid::Piece& piece : native.pieces) {
        // Bullet turns a body about its origin, so the pieces shift to put the centre of mass
        // there: a piece at y = 1.5 with the centre at 1 goes to 0.5.
        piece.pose.getOrigin() -= ToBullet(native.center);
        native.compound->addChildShape(piece.pose, piece.shape.get());
    }
    bullet.setCollisionShape(bounds.Empty() ? static_cast<btCollisionShape*>(&native.nothing) : native.compound.get());

    const Vector3 size = _inertiaBox != Vector3(0) ? _inertiaBox : bounds.Empty() ? Vector3(1) : bounds.Size();
    const Vector3 square = size * size;
    const float mass = _isKinematic ? 0 : std::max(_mass, 1e-3f);
    // The inertia of a solid box: mass 12 and size (1, 2, 3) give (13, 10, 5).
    bullet.setMassProps(mass, btVector3(square.y + square.z, square.x + square.z, square.x + square.y) * mass / 12);
    // Replaces the static flag that setMassProps sets for a mass of 0, so it has to come after it.
    bullet.setCollisionFlags(_isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    bullet.setAngularFactor(_freezeRotation ? 0 : 1);
    // The centre may have changed, so the transform is worked out again to leave the object where
    // it is.
    SetSimulated(_current);
    dynamics.addRigidBody(&bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Adding the body gives it the world's gravity, so its own is set afterwards.
    bullet.setGravity({0, _useGravity ? -Physics::Gravity : 0, 0});
    bullet.activate(true);
}

RigidBody::Pose RigidBody::Simulated() const {
    const btTransform& transform = _native->bullet.getWorldTransform();
    return {FromBullet(transform * ToBullet(-_native->center)), FromBullet(transform.getRotation())};
}

void RigidBody::SetSimulated(const Pose& pose) {
    btRigidBody& bullet = _native->bullet;
    const btTransform transform = ToBullet(pose.position + pose.rotation * _native->center, pose.rotation);
    _current = pose;
    bullet.setWorldTransform(transform);
    bullet.setCenterOfMassTransform(transform);
    bullet.activate(true);
    if (bullet.isInWorld()) Service<PhysicsWorld>().Dynamics().updateSingleAabb(&bullet);
}

void RigidBody::Teleport(Vector3 position, Quaternion rotation) {
    if (!IsFinite(position + rotation * Axis::Up)) return;
    _previous = {position, glm::normalize(rotation)};
    SetSimulated(_previous);
    _shownVersion = 0;
    Show(_current);
}

void RigidBody::Show(const Pose& pose) {
    SceneObject& object = Object();
    if (pose == _shown && _shownVersion == object.PoseVersion()) return;
    if (pose.position != object.Position()) object.SetPosition(pose.position);
    if (pose.rotation != object.Rotation()) object.SetRotation(pose.rotation);
    _shown = pose;
    // Read after the setters, so the body's own writes do not count as a move from outside.
    _shownVersion = object.PoseVersion();
}

bool RigidBody::ObjectWasMoved() const {
    return _shownVersion != Object().PoseVersion();
}

void RigidBody::FollowObject() {
    if (!ObjectWasMoved()) return;
    const Pose wanted{Object().Position(), Object().Rotation()};
    if (!IsFinite(wanted.position + wanted.rotation * Axis::Up)) return Show(_current);
    // Measured from the shown pose. With _previous at 0, _current at 1 and the object shown at
    // 0.5, moving it to 0.7 shifts the ends to 0.2 and 1.2, so the same blend lands on 0.7.
    const Vector3 shift = wanted.position - _shown.position;
    // Teleport also resets _previous, so a kinematic body that jumps gets no velocity from it.
    if (glm::length(shift) > jumpDistance) return Teleport(wanted.position, wanted.rotation);

    const Quaternion turn = wanted.rotation * Inverse(_shown.rotation);
    _shown = wanted;
    _shownVersion = Object().PoseVersion();
    // _previous stays, so BeginStep can turn the whole way since the last step into a velocity.
    if (_isKinematic) return SetSimulated(wanted);
    // The shown pose lags the simulated one, so both ends of the blend move with it.
    _previous = {_previous.position + shift, glm::normalize(turn * _previous.rotation)};
    SetSimulated({_current.position + shift, glm::normalize(turn * _current.rotation)});
}

void RigidBody::FollowScene() {
    FollowObject();
    // A sleeping body skips the comparison; if its object was moved, FollowObject has just woken
    // it.
    if (!IsSleeping()) {
        for (const Solid::Piece& piece : _native->pieces) {
            _native->stale |= !piece.collider || Differ(piece.placement, PlacementOf(*piece.collider));
        }
    }
    if (_native->stale) Rebuild();
}

void RigidBody::BeginStep() {
    btRigidBody& bullet = _native->bullet;
    if (_isKinematic && _previous != _current) {
        btVector3 linear, angular;
        // The body already stands at its goal; the velocity tells what it touches how fast it
        // came. A move of 0.1 in a delta of 0.02 gives 5.
        btTransformUtil::calculateVelocity(
            ToBullet(_previous.position + _previous.rotation * _native->center, _previous.rotation),
            bullet.getWorldTransform(), Time::PhysicsDelta, linear, angular);
        bullet.setLinearVelocity(linear);
        bullet.setAngularVelocity(angular);
        Service<PhysicsWorld>().WakeAround(bullet);
    } else if (_isKinematic) {
        bullet.setLinearVelocity({0, 0, 0});
        bullet.setAngularVelocity({0, 0, 0});
    }
    _previous = _current;
    _velocityBefore = Velocity();
    _angularVelocityBefore = AngularVelocity();
}

void RigidBody::SubStep(float seconds) {
    if (_isKinematic || IsSleeping()) return;
    btRigidBody& bullet = _native->bullet;
    bullet.applyCentralImpulse(ToBullet(_force * seconds));
    bullet.applyTorqueImpulse(ToBullet(_torque * seconds));
    // Dividing cannot reverse the velocity, however strong the drag: a drag of 2 over 0.005
    // seconds divides by 1.01.
    bullet.setLinearVelocity(bullet.getLinearVelocity() / (1 + _drag * seconds));
    bullet.setAngularVelocity(bullet.getAngularVelocity() / (1 + _angularDrag * seconds));
}

void RigidBody::EndStep() {
    _force = _torque = {};
    if (_isKinematic || IsSleeping()) return;
    _current = Simulated();
    Show(_current);
    // Bullet left the bounds where the last sub-step began; rays need them where it ended.
    Service<PhysicsWorld>().Dynamics().updateSingleAabb(&_native->bullet);
}

void RigidBody::ShowBlended(float blend) {
    if (_isKinematic) return;
    // Takes over an outside move first, or the blended pose would overwrite it.
    FollowObject();
    if (_previous == _current) return Show(_current);
    Show({Lerp(_previous.position, _current.position, blend), Slerp(_previous.rotation, _current.rotation, blend)});
}

} // namespace rz
