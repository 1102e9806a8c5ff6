#pragma once

#include <array>
#include <unordered_map>

#include "platform/physics/Contacts.h"
#include "platform/physics/Solid.h"

namespace rz {

// The service behind colliders and bodies; for the source files of this folder only. Scenery and triggers are
// entered in the broadphase alone, so a step never walks over them.
class PhysicsWorld final : public Tracked {
public:
    std::array<LayerMask, 32> layerMatrix;
    Event<int> beforeSubStep;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // A collider is placed at the next step or query, when the rest of its object stands too.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void PlaceNewColliders();

    btDiscreteDynamicsWorld& Dynamics() { return *_dynamics; }
    btBroadphaseInterface& BroadphaseForQuery();
    // Whatever sleeps on or in it has lost or gained a support.
    void WakeAround(const btCollisionObject& object);

private:
    struct Scenery : Solid {
        btCollisionObject bullet;
        Vector3 scale;
        unsigned poseVersion = 0;
    };

    void Place(Collider& collider);
    void Pose(Scenery& scenery);
    void FollowScene();
    void Step();

    btDefaultCollisionConfiguration _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;

    std::vector<Ref<Collider>> _unplaced;
    std::unordered_map<const Collider*, Scenery> _scenery;
    std::vector<Scenery*> _movable;
    std::unordered_map<const Collider*, Ref<RigidBody>> _bodyOf;
    std::vector<RigidBody*> _bodies;
    Contacts _contacts;
    std::uint64_t _followedInFrame = 0;
};

} // namespace rz
