#include "devtools/MeshRemover.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// The world box that holds the collider's box.
Bounds WorldBox(const BoxCollider& box) {
    const Vector3 half = box.Size() * 0.5f;
    return Bounds{box.Center() - half, box.Center() + half}.Transformed(box.Object().WorldMatrix());
}

template <class T>
void Keep(const std::vector<T>& from, std::vector<T>& to, const std::vector<int>& moved) {
    if (from.empty()) return;
    for (size_t i = 0; i < moved.size(); ++i) {
        if (moved[i] >= 0) to.push_back(from[i]);
    }
}

// The nearest triangle of the renderer's mesh that the ray crosses, or -1.
int HitTriangle(const MeshRenderer& renderer, const Ray& ray) {
    const MeshData& data = renderer.mesh->Data();
    const Matrix4& world = renderer.Object().WorldMatrix();
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t t = 0; t < data.TriangleCount(); ++t) {
        const Vector3 a = TransformPoint(world, data.positions[data.indices[t * 3]]);
        const Vector3 b = TransformPoint(world, data.positions[data.indices[t * 3 + 1]]);
        const Vector3 c = TransformPoint(world, data.positions[data.indices[t * 3 + 2]]);
        const Vector3 ab = b - a, ac = c - a;
        const Vector3 p = glm::cross(ray.direction, ac);
        const float determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vector3 s = ray.origin - a;
        const float u = glm::dot(s, p) / determinant;
        const Vector3 q = glm::cross(s, ab);
        const float v = glm::dot(ray.direction, q) / determinant;
        const float distance = glm::dot(ac, q) / determinant;
        if (u < 0 || v < 0 || u + v > 1 || distance < 0 || distance >= nearestDistance) continue;
        nearest = static_cast<int>(t);
        nearestDistance = distance;
    }
    return nearest;
}

} // namespace

RZ_COMPONENT(MeshRemover);

void MeshRemover::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Input::KeyReleased("Q")) return;
    const Ray ray = camera->ScreenRay(Input::MousePosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    if (!hit || !dynamic_cast<const MeshCollider*>(hit->collider.Get())) return;
    const Ref<MeshRenderer> renderer = hit->collider->Object().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const int triangle = HitTriangle(*renderer, ray);
    if (triangle < 0) return;

    Log::Info("Hit something");
    MeshData data = renderer->mesh->Data();
    std::vector<int> tris(data.indices.begin(), data.indices.end());
    RemoveTriangle(triangle, tris);
    data.indices.assign(tris.begin(), tris.end());
    renderer->mesh = std::make_shared<Mesh>(std::move(data));
    hit->collider->Object().GetComponent<MeshCollider>()->SetMesh(
        std::make_shared<const MeshData>(renderer->mesh->Data()));
}

std::vector<int>& MeshRemover::RemoveTriangle(int triangle, std::vector<int>& tris) {
    for (int i = triangle * 3; i >= 0 && i < std::ssize(tris) - 3 && tris[i] != -1; ++i) tris[i] = tris[i + 3];
    return tris;
}

// Only the triangles whose three vertices all stay are kept, with their indices moved along with the vertices.
void MeshRemover::GetMesh() {
    const MeshData& data = mfilter->mesh->Data();
    Log::Info("start calculationBounds : {}", data.positions.size());
    const Bounds box = WorldBox(*boxCol);
    allVertices = data.positions;
    boundspositions.clear();
    newMeshVertices.clear();
    std::vector<int> moved(data.positions.size(), -1);
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vector3 world = mfilter->Object().PointToWorld(data.positions[i]);
        const bool inside =
            glm::all(glm::lessThanEqual(box.min, world)) && glm::all(glm::lessThanEqual(world, box.max));
        if (inside) {
            boundspositions.push_back(data.positions[i]);
        } else {
            moved[i] = static_cast<int>(newMeshVertices.size());
            newMeshVertices.push_back(data.positions[i]);
        }
    }
    Log::Info("boundpositions : {}", boundspositions.size());

    MeshData kept;
    kept.positions = newMeshVertices;
    Keep(data.normals, kept.normals, moved);
    Keep(data.uvs, kept.uvs, moved);
    Keep(data.uvs2, kept.uvs2, moved);
    Keep(data.colors, kept.colors, moved);
    Keep(data.occlusion, kept.occlusion, moved);
    Keep(data.bakedLight, kept.bakedLight, moved);
    for (size_t t = 0; t < data.TriangleCount(); ++t) {
        const int a = moved[data.indices[t * 3]], b = moved[data.indices[t * 3 + 1]],
                  c = moved[data.indices[t * 3 + 2]];
        if (a < 0 || b < 0 || c < 0) continue;
        kept.indices.insert(kept.indices.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
    }
    mfilter->mesh = std::make_shared<Mesh>(std::move(kept));
}

} // namespace rz
