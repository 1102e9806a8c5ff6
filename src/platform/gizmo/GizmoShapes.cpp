/*
 * Builds the gizmo's arrows, rings and cubes as plain positions and indices; normals are left to
 * the caller. Arrow strings together circles of `sides` vertices with AddRing and closes the cone
 * with Cap. Both find the circle before them by counting back from the end of the vertex list, so
 * nothing may be added in between.
 */
#include "platform/gizmo/GizmoShapes.h"

namespace rz::GizmoShapes {
namespace {

constexpr int sides = 12;
constexpr float shaftRadius = 3;
constexpr float coneRadius = 11;
constexpr float tip = 30;
// Leaves the middle to the handle of all axes.
constexpr float start = 18;

// A ring of `sides` about X at `x`, joined to the ring before it when there is one.
void AddRing(MeshData& mesh, float x, float radius, bool join) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / sides;
        mesh.positions.emplace_back(x, radius * std::cos(angle), radius * std::sin(angle));
    }
    // An unjoined ring starts a new surface. The cone's base does so at the place where the shaft
    // ends, and having its own vertices it shares no smoothed normals with the shaft.
    if (!join) return;
    for (std::uint32_t i = 0; i < sides; ++i) {
        // a and b lie on the ring before, c and d on this one. The remainder closes the circle:
        // for i = 11, b and d are the first vertices of their rings.
        const std::uint32_t a = first - sides + i, b = first - sides + (i + 1) % sides;
        const std::uint32_t c = first + i, d = first + (i + 1) % sides;
        mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
}

void Cap(MeshData& mesh, Vector3 point) {
    // Taken before the point is added, so it is the start of the last ring.
    const auto ring = static_cast<std::uint32_t>(mesh.positions.size()) - sides;
    const auto centre = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.push_back(point);
    for (std::uint32_t i = 0; i < sides; ++i)
        mesh.indices.insert(mesh.indices.end(), {ring + i, ring + (i + 1) % sides, centre});
}

} // namespace

// Centred on the origin. Each face has four vertices of its own, 24 in all, so that computed
// normals stay flat instead of rounding the edges.
MeshData Cube(float side) {
    MeshData mesh;
    const float h = side / 2;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vector3 normal{}, u{}, v{};
            normal[axis] = sign;
            u[(axis + 1) % 3] = h;
            // The sign turns the order of the corners along with the normal, so that opposite
            // faces wind alike when each is seen from outside.
            v[(axis + 2) % 3] = h * sign;
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            const Vector3 centre = normal * h;
            for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
                mesh.positions.push_back(centre + u * corner.x + v * corner.y);
            }
            mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
    return mesh;
}

MeshData Arrow(float length, bool boxEnd) {
    MeshData mesh;
    // For a length of 100 the shaft runs from 18 to 70 and the cone from there to 100. With a box
    // the shaft ends at 85, inside a cube of side 22.5 that spans 77.5 to 100. The cone leaves the
    // shaft room only when `length` is over 48.
    const float shaftEnd = boxEnd ? length - tip / 2 : length - tip;
    AddRing(mesh, start, shaftRadius, false);
    AddRing(mesh, shaftEnd, shaftRadius, true);
    if (boxEnd) {
        MeshData box = Cube(tip * 0.75f);
        box.Transform(Compose({length - tip * 0.375f, 0, 0}));
        mesh.Append(box);
    } else {
        AddRing(mesh, shaftEnd, coneRadius, false);
        Cap(mesh, {length, 0, 0});
    }
    return mesh;
}

// A tube as thick as the arrows' shaft, starting at +Y. `radius` must not be zero, as the outward
// direction is taken from the centre of each cross-section.
MeshData Ring(float radius, int segments) {
    MeshData mesh;
    // The last cross-section lies on the first, so the indices need no wrapping around the circle:
    // 40 segments make 41 sections and 492 vertices.
    for (int s = 0; s <= segments; ++s) {
        const float around = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
        const Vector3 centre{0, radius * std::cos(around), radius * std::sin(around)};
        const Vector3 out = Normalized(centre);
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / sides;
            mesh.positions.push_back(centre + (out * std::cos(angle) + Axis::Right * std::sin(angle)) * shaftRadius);
        }
        if (s == 0) continue;
        for (std::uint32_t i = 0; i < sides; ++i) {
            const std::uint32_t a = first - sides + i, b = first - sides + (i + 1) % sides;
            const std::uint32_t c = first + i, d = first + (i + 1) % sides;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    }
    return mesh;
}

} // namespace rz::GizmoShapes
