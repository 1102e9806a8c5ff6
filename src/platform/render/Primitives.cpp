/*
 * Builds the basic shapes, each of unit size around the origin, by appending vertices row by row
 * and having JoinGrid turn the newest ones into triangles. Flat faces go through AddQuad and round
 * ones through AddLathe, and several calls may add to one mesh.
 */
#include "platform/render/Primitives.h"

#include "platform/core/Error.h"

namespace rz::Primitives {
namespace {

// A point of a profile: x is the distance from the Y axis.
struct Ring {
    Vector2 position;
    Vector2 normal;
};

// Turns a profile around the Y axis. Each ring has 33 vertices for 32 sides: the last repeats the
// first place with u = 1, so that the texture closes without running backwards.
void AddLathe(MeshData& mesh, const std::vector<Ring>& fromTheTop) {
    constexpr int sides = 32;
    for (const auto& [position, normal] : fromTheTop) {
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * Pi * side / sides;
            const Vector3 out(-glm::sin(angle), 0, glm::cos(angle));
            mesh.positions.push_back(out * position.x + Axis::Up * position.y);
            // A profile's normals need not have unit length, so the cone can give its slope simply
            // as {2, 1}.
            mesh.normals.push_back(glm::normalize(out * normal.x + Axis::Up * normal.y));
            mesh.uvs.emplace_back(static_cast<float>(side) / sides, 0.5f - position.y);
        }
    }
    JoinGrid(mesh, sides + 1, static_cast<int>(fromTheTop.size()));
}

} // namespace

// It counts back from the end of the positions, so call it before adding any other vertex. For a
// lone 2 by 2 grid it adds 0 1 2 and 2 1 3. A single row or column adds nothing.
void JoinGrid(MeshData& mesh, int columns, int rows) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size() - columns * rows);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t above = first + row * columns + column;
            const std::uint32_t below = above + columns;
            mesh.indices.insert(mesh.indices.end(), {above, above + 1, below, below, above + 1, below + 1});
        }
    }
}

void AddQuad(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up, Color color) {
    const Vector3 normal = Normalized(glm::cross(up, right));
    // From the upper left by rows, the order that JoinGrid expects.
    for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        mesh.positions.push_back(center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
        mesh.colors.push_back(color);
    }
    JoinGrid(mesh, 2, 2);
}

MeshData Named(std::string_view name) {
    constexpr float half = 0.5f;
    MeshData mesh;
    if (name == "Quad") {
        AddQuad(mesh, {}, Axis::Right * half, Axis::Up * half);
    } else if (name == "Plane") {
        AddQuad(mesh, {}, Axis::Right * half, Axis::Forward * half);
    } else if (name == "Cube") {
        for (const Vector3& out : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
            // The top and bottom cannot take Y as their up. With this choice of sides the normal
            // that AddQuad works out is `out` again.
            const Vector3 up = out.y == 0 ? Axis::Up : Axis::Forward;
            AddQuad(mesh, out * half, glm::cross(out, up) * half, up * half);
        }
    } else if (name == "Sphere") {
        constexpr int bands = 20;
        std::vector<Ring> profile;
        for (int band = 0; band <= bands; ++band) {
            const Vector2 out(glm::sin(Pi * band / bands), glm::cos(Pi * band / bands));
            profile.push_back({out * half, out});
        }
        AddLathe(mesh, profile);
    } else if (name == "Cylinder") {
        // Lids and side are separate lathes because their normals differ at the shared edge;
        // shared vertices would shade it as if it were round.
        AddLathe(mesh, {{{0, half}, {0, 1}}, {{half, half}, {0, 1}}});
        AddLathe(mesh, {{{half, half}, {1, 0}}, {{half, -half}, {1, 0}}});
        AddLathe(mesh, {{{half, -half}, {0, -1}}, {{0, -half}, {0, -1}}});
    } else if (name == "Cone") {
        AddLathe(mesh, {{{0, half}, {2, 1}}, {{half, -half}, {2, 1}}});
        AddLathe(mesh, {{{half, -half}, {0, -1}}, {{0, -half}, {0, -1}}});
    } else {
        throw Error("There is no mesh {}", name);
    }
    return mesh;
}

} // namespace rz::Primitives
