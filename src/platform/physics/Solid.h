#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

// Bullet's side of things; for the source files of this folder only.
namespace rz {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// One entry of the broadphase: a body with its colliders, a piece of scenery, or a trigger.
struct Solid {
    struct Piece {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        // Relative to the Bullet object.
        btTransform pose = btTransform::getIdentity();
        // What the shape and the pose were made from: relative to the body, or to the world.
        Matrix4 placement;
    };

    std::vector<Piece> pieces;
    // The body that it is, or that a trigger rides on.
    Ref<RigidBody> body;
    // Gives it its layer.
    SceneObject* object = nullptr;
    bool isTrigger = false;

    static const Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
};

struct RigidBody::Native : Solid {
    btEmptyShape nothing;
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody bullet{1, nullptr, &nothing};
    std::vector<Ref<Collider>> colliders;
    // The centre of mass that the Bullet pose stands for.
    Vector3 center;
    bool stale = true;
};

} // namespace rz
