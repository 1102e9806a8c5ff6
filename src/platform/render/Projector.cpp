#include "platform/render/Projector.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// Clear of road markings, and of a collider that lies a little under what is drawn.
constexpr float Lift = 0.015f;
// The ray starts above the object, which may have sunk into the ground.
constexpr float Headroom = 0.5f;
// Up to this height it is at its darkest.
constexpr float RestingHeight = 0.6f;

} // namespace

RZ_COMPONENT(Projector);

void Projector::Submit(DrawList& list) {
    const Vector3 position = Object().Position();
    const float reach = range + glm::length(size);
    if (!material || !list.Wants({position - reach, position + reach})) return;

    const RigidBody* body = Object().GetComponentInParent<RigidBody>().Get();
    const auto hit =
        Physics::Raycast({position + Axis::Up * Headroom, -Axis::Up}, {range + Headroom, groundLayers, body});
    const Plane ground = hit && hit->normal.y > 0.3f ? Plane{hit->normal, hit->point} : Plane{};

    // Standing on end, a car still has its height to cast a shadow with.
    const auto level = [&](Vector3 axis, float length) {
        const Vector3 flat(axis.x, 0, axis.z);
        return Normalized(flat) * std::max(glm::length(flat) * length, size.x * 0.6f) / 2.0f;
    };
    const Vector3 forward = Object().Forward();
    const Vector3 along = level(forward, size.y);
    const Vector3 across = Normalized(glm::cross(Axis::Up, along)) * (size.x / 2);

    MeshData& mesh = list.Triangles(*material);
    const size_t first = mesh.positions.size();
    Primitives::AddQuad(mesh, position, across, along);
    for (size_t corner = first; corner < mesh.positions.size(); ++corner) {
        Vector3& point = mesh.positions[corner];
        const float end = 1 - 2 * mesh.uvs[corner].y;
        const float height = ground.Distance(position + forward * (end * size.y / 2));
        const float risen = InverseLerp(RestingHeight, range, height);
        point += across * ((2 * mesh.uvs[corner].x - 1) * risen * 0.7f);
        point.y -= ground.Distance(point) / ground.normal.y - Lift;
        mesh.colors[corner].a = ground.Distance(position) < -Headroom ? 0 : (1 - risen) * (1 - risen);
    }
}

} // namespace rz
