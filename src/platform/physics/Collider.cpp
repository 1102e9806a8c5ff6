#include "platform/physics/Collider.h"

#include "platform/geometry/MeshData.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// The shape points into the triangles, so they share a life.
struct TriangleShape {
    std::vector<Vector3> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;

    TriangleShape(std::vector<Vector3> points, const std::vector<std::uint32_t>& corners)
        : positions(std::move(points)),
          indices(corners.begin(), corners.end()),
          triangles(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                    static_cast<int>(positions.size()), &positions[0].x, sizeof(Vector3)),
          shape(&triangles, true) {}
};

float Largest(Vector3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

} // namespace

RZ_COMPONENT(BoxCollider);
RZ_COMPONENT(SphereCollider);
RZ_COMPONENT(CapsuleCollider);
RZ_COMPONENT(MeshCollider);

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    Reshape();
}

Ref<RigidBody> Collider::Body() const {
    return Object().GetComponentInParent<RigidBody>();
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

void Collider::Reshape() {
    if (!IsActiveAndEnabled()) return;
    OnDisable();
    OnEnable();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Reshape();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale, bool) const {
    return std::shared_ptr<btCollisionShape>(new btBoxShape(ToBullet(glm::abs(_size * scale) * 0.5f)));
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale, bool) const {
    return std::shared_ptr<btCollisionShape>(new btSphereShape(_radius * Largest(scale)));
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale, bool) const {
    const float radius = _radius * Largest({scale.x, 0, scale.z});
    const float shaft = std::max(0.0f, _height * std::abs(scale.y) - 2 * radius);
    return std::shared_ptr<btCollisionShape>(new btCapsuleShape(radius, shaft));
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    _mesh = std::move(mesh);
    Reshape();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale, bool onBody) const {
    const Ref<MeshRenderer> drawn = GetComponent<MeshRenderer>();
    const MeshData* mesh = !_mesh && drawn && drawn->mesh ? &drawn->mesh->Data() : _mesh.get();
    if (!mesh || mesh->TriangleCount() == 0) return {};
    std::vector<Vector3> points = mesh->positions;
    for (Vector3& point : points) point *= scale;

    if (onBody || IsTrigger()) {
        const std::shared_ptr<btConvexHullShape> hull(
            new btConvexHullShape(&points[0].x, static_cast<int>(points.size()), sizeof(Vector3)));
        hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        return hull;
    }
    const auto triangles = std::make_shared<TriangleShape>(std::move(points), mesh->indices);
    return {triangles, &triangles->shape};
}

} // namespace rz
