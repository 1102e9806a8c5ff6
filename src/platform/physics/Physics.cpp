#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

struct ShapeHit {
    float distance;
    btVector3 normal;
};

// Bullet's own test is an iteration, whose noise would shake a car that stands on a large box.
std::optional<ShapeHit> HitBox(const btBoxShape& box, const btTransform& pose, const Ray& ray, float reach) {
    const btVector3 origin = pose.invXform(ToBullet(ray.origin));
    const btVector3 direction = ToBullet(ray.direction) * pose.getBasis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    float enter = 0;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis]) return {};
            continue;
        }
        const float side = std::copysign(half[axis], direction[axis]);
        const float nearer = (-side - origin[axis]) / direction[axis];
        if (nearer >= enter) {
            enter = nearer;
            face = axis;
        }
        reach = std::min(reach, (side - origin[axis]) / direction[axis]);
    }
    if (face < 0 || enter > reach) return {};
    return ShapeHit{enter, pose.getBasis().getColumn(face) * (direction[face] > 0 ? -1.0f : 1.0f)};
}

std::optional<ShapeHit> HitShape(btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                                 const Ray& ray, float reach) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return HitBox(static_cast<const btBoxShape&>(shape), pose, ray, reach);
    }
    // A hit comes as a fraction of the ray, so an endless one would lose its precision.
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    const btVector3 from = ToBullet(ray.origin);
    reach = std::min(reach, from.distance(low) + low.distance(high));
    const btVector3 to = ToBullet(ray.At(reach));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                    btTransform(btMatrix3x3::getIdentity(), to), &object, &shape, pose, result);
    if (!result.hasHit()) return {};
    return ShapeHit{result.m_closestHitFraction * reach, result.m_hitNormalWorld.normalized()};
}

struct NearestHit final : btBroadphaseRayCallback {
    const Ray& ray;
    const RayOptions& options;
    std::optional<RayHit> hit;

    NearestHit(const Ray& ray, const RayOptions& options) : ray(ray), options(options) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = options.maxDistance;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Solid& solid = Solid::Of(object);
        if (solid.isTrigger || (options.skip && solid.body == options.skip)) return true;
        for (const Solid::Piece& piece : solid.pieces) {
            if (!piece.collider || !options.layers.Contains(piece.collider->Object().GetLayer())) continue;
            const auto found = HitShape(object, *piece.shape, object.getWorldTransform() * piece.pose, ray,
                                        hit ? hit->distance : options.maxDistance);
            if (!found) continue;
            hit = {ray.At(found->distance), FromBullet(found->normal), found->distance, piece.collider, solid.body};
        }
        return true;
    }
};

} // namespace

std::optional<RayHit> Physics::Raycast(const Ray& given, const RayOptions& options) {
    const Ray ray{given.origin, Normalized(given.direction)};
    if (!IsFinite(ray.origin) || ray.direction == Vector3(0)) return {};
    NearestHit nearest(ray, options);
    Service<PhysicsWorld>().BroadphaseForQuery().rayTest(ToBullet(ray.origin), ToBullet(ray.At(options.maxDistance)),
                                                         nearest);
    return nearest.hit;
}

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    auto& matrix = Service<PhysicsWorld>().layerMatrix;
    for (const auto& [row, column] : {std::pair(a, b), {b, a}}) {
        std::uint32_t& bits = matrix[row.Index()].bits;
        bits = collide ? bits | LayerMask::Only(column).bits : bits & ~LayerMask::Only(column).bits;
    }
}

LayerMask Physics::LayersCollidingWith(Layer layer) {
    return Service<PhysicsWorld>().layerMatrix[layer.Index()];
}

Event<int>& Physics::BeforeSubStep() {
    return Service<PhysicsWorld>().beforeSubStep;
}

} // namespace rz
