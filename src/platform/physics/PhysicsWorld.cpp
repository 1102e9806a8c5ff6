/*
 * Keeps Bullet's world in line with the scene and drives it in fixed steps. Adding a collider only
 * queues it; PlaceNewColliders later hands it to an active body, or makes it Scenery, a still
 * object entered in the broadphase directly. Step runs FollowScene first, to take in moved objects
 * and waiting colliders, then BeginStep, the sub-steps and EndStep of the bodies, and the contact
 * report last. A collider whose scale or body has changed is removed and added again, so that
 * Place decides anew.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

class LayerDispatcher final : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration& configuration, const std::array<LayerMask, 32>& matrix)
        : btCollisionDispatcher(&configuration), _matrix(matrix) {}

    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override {
        // Scenery is kept in the sleeping state, so it counts as inactive here, and a sleeping
        // body that rests on it costs no collision work.
        if (!first->isActive() && !second->isActive()) return false;
        const Solid& a = Solid::Of(*first);
        const Solid& b = Solid::Of(*second);
        const bool sensing = a.isTrigger || b.isTrigger;
        // A trigger skips its own body's solids. A trigger without a body and plain scenery both
        // have a null body, so they skip each other too. Without a trigger, a pair needs at least
        // one side that forces can move.
        if (sensing ? a.body == b.body : first->isStaticOrKinematicObject() && second->isStaticOrKinematicObject()) {
            return false;
        }
        return _matrix[a.object->GetLayer().Index()].Contains(b.object->GetLayer());
    }

private:
    const std::array<LayerMask, 32>& _matrix;
};

// A kinematic body works out its own velocity, over the whole step.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Bullet's own version would overwrite the velocities that RigidBody::BeginStep sets.
    void saveKinematicState(btScalar) override {}
};

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

} // namespace

PhysicsWorld::PhysicsWorld()
    : _dispatcher(new LayerDispatcher(_configuration, layerMatrix)),
      _dynamics(new DynamicsWorld(_dispatcher.get(), &_broadphase, &_solver, &_configuration)) {
    _dynamics->setGravity({0, -Physics::Gravity, 0});
    _dynamics->setForceUpdateAllAabbs(false);
    // Pushing a body out of the ground must not throw it.
    _dynamics->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    Engine::Current().At(Phase::Simulate).Subscribe(this, &PhysicsWorld::Step);
    Engine::Current().At(Phase::Interpolate).Subscribe(this, [this] {
        for (RigidBody* body : _bodies) body->ShowBlended(Time::PhysicsBlend());
    });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    _unplaced.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (const auto attached = _bodyOf.extract(&collider); attached && attached.mapped()) {
        RigidBody::Native& native = *attached.mapped()->_native;
        std::erase(native.colliders, &collider);
        native.stale = true;
        // No ray may find it until the body is rebuilt.
        for (Solid::Piece& piece : native.pieces) {
            if (piece.collider == &collider) piece.collider = nullptr;
        }
    }
    const auto found = _scenery.find(&collider);
    if (found == _scenery.end()) return;
    Scenery& scenery = found->second;
    // WakeAround reads the proxy's bounds, and _movable points into the map, so both are dealt
    // with before the proxy and the entry go.
    WakeAround(scenery.bullet);
    _broadphase.destroyProxy(scenery.bullet.getBroadphaseHandle(), _dispatcher.get());
    std::erase(_movable, &scenery);
    _scenery.erase(found);
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
    // Colliders that were here first have been taken for scenery.
    for (const auto& collider : body.Object().GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        Remove(*collider);
        Add(*collider);
    }
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    // Walks over a copy, because Remove erases from the body's own list.
    for (const auto& collider : std::vector(body._native->colliders)) {
        Remove(*collider);
        Add(*collider);
    }
    // A body that was never rebuilt is not in the world and has no proxy for WakeAround to read.
    if (!body._native->bullet.isInWorld()) return;
    WakeAround(body._native->bullet);
    _dynamics->removeRigidBody(&body._native->bullet);
}

void PhysicsWorld::PlaceNewColliders() {
    if (_unplaced.empty()) return;
    for (const Ref<Collider>& collider : std::exchange(_unplaced, {})) {
        const bool placed = _scenery.contains(collider.Get()) || _bodyOf.contains(collider.Get());
        if (collider && collider->IsActiveAndEnabled() && !placed) Guard([&] { Place(*collider); });
    }
}

// A solid collider on an active body only joins that body's list, and Rebuild makes its shape. The
// rest become scenery, even a trigger on a body, which keeps the body so that needsCollision can
// leave the two apart. If no shape is made, nothing is recorded and the collider stays out until
// it is added again.
void PhysicsWorld::Place(Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    if (body && body->IsActiveAndEnabled() && !collider.IsTrigger()) {
        _bodyOf[&collider] = body;
        body->_native->colliders.emplace_back(collider);
        body->_native->stale = true;
        return;
    }
    SceneObject& object = collider.Object();
    const auto shape = collider.MakeShape(object.WorldScale(), false);
    if (!shape) return;

    Scenery& scenery = _scenery[&collider];
    scenery.pieces.push_back({collider, shape});
    scenery.object = &object;
    scenery.isTrigger = collider.IsTrigger();
    scenery.body = scenery.isTrigger ? body : nullptr;
    scenery.scale = object.WorldScale();
    scenery.bullet.setUserPointer(static_cast<Solid*>(&scenery));
    scenery.bullet.setCollisionShape(shape.get());
    scenery.bullet.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                     (scenery.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    scenery.bullet.setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two sides' frictions.
    scenery.bullet.setFriction(std::sqrt(collider.Friction()));
    Pose(scenery);
    if (!object.isStatic) _movable.push_back(&scenery);
}

// Places or moves the single piece of a scenery entry. On a move, whatever is near the old bounds
// is woken before setAabb and whatever is near the new ones after it, so a body notices both a
// platform that leaves and one that arrives.
void PhysicsWorld::Pose(Scenery& scenery) {
    const SceneObject& object = *scenery.object;
    btCollisionObject& bullet = scenery.bullet;
    scenery.poseVersion = object.PoseVersion();
    bullet.setWorldTransform(ToBullet(object.PointToWorld(scenery.pieces[0].collider->Center()), object.Rotation()));
    btVector3 low, high;
    bullet.getCollisionShape()->getAabb(bullet.getWorldTransform(), low, high);
    if (btBroadphaseProxy* proxy = bullet.getBroadphaseHandle()) {
        // A trigger on a body must not keep that body awake.
        if (!scenery.body) WakeAround(bullet);
        _broadphase.setAabb(proxy, low, high, _dispatcher.get());
    } else {
        bullet.setBroadphaseHandle(_broadphase.createProxy(low, high, bullet.getCollisionShape()->getShapeType(),
                                                           &bullet, btBroadphaseProxy::StaticFilter,
                                                           btBroadphaseProxy::DefaultFilter, _dispatcher.get()));
    }
    if (!scenery.body) WakeAround(bullet);
}

// The object must have a proxy. With its top at y = 0, a body whose bounds start at y = 1.4 is
// still woken.
void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    // A body on wheels rests this far above what carries it.
    const btVector3 reach(0.1f, 1.5f, 0.1f);
    Waker waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    _broadphase.aabbTest(proxy.m_aabbMin - reach, proxy.m_aabbMax + reach, waker);
}

void PhysicsWorld::FollowScene() {
    _followedInFrame = Time::FrameCount();
    // Collected first and changed after the loops, because Remove erases from the very lists they
    // walk.
    std::vector<Ref<Collider>> changed;
    for (Scenery* scenery : _movable) {
        if (scenery->poseVersion == scenery->object->PoseVersion()) continue;
        const Ref<Collider> collider = scenery->pieces[0].collider;
        const bool resized = glm::distance(scenery->scale, scenery->object->WorldScale()) > 1e-3f;
        if (resized || collider->Body() != scenery->body) changed.push_back(collider);
        Pose(*scenery);
    }
    for (RigidBody* body : _bodies) {
        for (const Ref<Collider>& collider : body->_native->colliders) {
            if (!collider->Object().IsWithin(body->Object())) changed.push_back(collider);
        }
    }
    for (const Ref<Collider>& collider : changed) {
        Remove(*collider);
        Add(*collider);
    }
    // Placing comes before the bodies follow, so a body that gained a collider is rebuilt in the
    // same pass.
    PlaceNewColliders();
    for (RigidBody* body : _bodies) body->FollowScene();
}

btBroadphaseInterface& PhysicsWorld::BroadphaseForQuery() {
    // Follows once a frame unless colliders are waiting, so scenery moved after that keeps its old
    // place for rays until the next follow.
    if (!_unplaced.empty() || _followedInFrame != Time::FrameCount()) FollowScene();
    return _broadphase;
}

void PhysicsWorld::Step() {
    constexpr float seconds = Time::PhysicsDelta / Physics::SubSteps;
    FollowScene();
    for (RigidBody* body : _bodies) body->BeginStep();
    for (int subStep = 0; subStep < Physics::SubSteps; ++subStep) {
        // A force added here with AddForce stays in the sum until EndStep, so one added at
        // sub-step 2 acts in two of the four.
        beforeSubStep.Raise(subStep);
        for (RigidBody* body : _bodies) body->SubStep(seconds);
        // With 0 as the limit, Bullet advances exactly once by the given time and keeps no
        // remainder. Contacts are gathered each time, since the next sub-step changes them.
        _dynamics->stepSimulation(seconds, 0);
        _contacts.Gather(*_dispatcher);
    }
    for (RigidBody* body : _bodies) body->EndStep();
    _contacts.Report();
}

} // namespace rz
