/*
 * Makes meshes from outlines and paths. Sweep, Lathe, Extrude and RoundedBox lay out rows of
 * points, and Skin joins them with quads. Cap closes the ends with the triangles that Fill finds
 * and reuses the skin's own vertices, so it has to run before Creased, which builds a new vertex
 * list. RoundedBox works out its normals itself instead.
 */
#include "content/modelling/Shapes.h"

#include <algorithm>
#include <numeric>

#include "content/modelling/MeshEdits.h"

namespace rz::content {
namespace {

// Closes both ends of a skin whose sections are all like the outline.
void Cap(MeshData& skin, const Outline& outline) {
    // Fill keeps the outline's order, so its indices fit the first section, reversed to face
    // backwards, and the last one with an offset: with 3 sections of 8 points, index 0 becomes 16.
    const std::vector<std::uint32_t> lid = Fill(outline).indices;
    skin.indices.insert(skin.indices.end(), lid.rbegin(), lid.rend());
    for (const std::uint32_t index : lid) skin.indices.push_back(skin.positions.size() - outline.size() + index);
}

float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

MeshData Skin(const std::vector<Polyline>& sections, Ends sectionEnds) {
    MeshData mesh;
    for (const Polyline& section : sections)
        mesh.positions.insert(mesh.positions.end(), section.begin(), section.end());
    // The first section sets the row length, so the others must have as many points.
    const std::uint32_t count = sections.empty() ? 0 : sections.front().size();
    for (std::uint32_t row = 0; row + 1 < sections.size(); ++row) {
        for (std::uint32_t i = 0; i + (sectionEnds == Ends::Open) < count; ++i) {
            const std::uint32_t a = row * count + i, b = row * count + (i + 1) % count;
            // Both triangles face outwards if the section runs anticlockwise as seen from the rows
            // ahead. With 4 closed points, i = 3 in row 0 wraps round to 3, 0, 4 and 3, 4, 7.
            mesh.indices.insert(mesh.indices.end(), {a, b, b + count, a, b + count, a + count});
        }
    }
    return mesh;
}

MeshData Loft(const std::vector<Polyline>& sections, Ends sectionEnds, float creaseAngle) {
    return Creased(Skin(sections, sectionEnds), creaseAngle);
}

MeshData Sweep(const Outline& anyProfile, const Polyline& path, const SweepOptions& options) {
    const size_t count = path.size();
    if (count < 2) return {};
    const bool loop = options.path == Ends::Closed;
    const Outline profile = options.profile == Ends::Closed ? Anticlockwise(anyProfile) : anyProfile;
    std::vector<float> travelled{0};
    for (size_t i = 1; i < count; ++i) travelled.push_back(travelled.back() + glm::distance(path[i - 1], path[i]));

    std::vector<Polyline> sections;
    // Carried over from point to point unless `ups` are given, so that the profile does not twist
    // suddenly along a bending path.
    Vector3 up = Axis::Up;
    for (size_t i = 0; i < count; ++i) {
        const Vector3 in = i > 0 || loop ? Normalized(path[i] - path[(i + count - 1) % count]) : Vector3(0);
        const Vector3 out = i + 1 < count || loop ? Normalized(path[(i + 1) % count] - path[i]) : Vector3(0);
        const Vector3 along = Normalized(in + out);
        if (!options.ups.empty()) up = options.ups[std::min(i, options.ups.size() - 1)];
        if (glm::length(glm::cross(up, along)) < 1e-3f) up = glm::abs(along.z) < 0.9f ? Axis::Forward : Axis::Up;
        const Vector3 right = Normalized(glm::cross(up, along));
        up = glm::cross(along, right);

        const Vector3 bend = Normalized(out - in);
        // Stretches the section across a bend, so that the swept walls keep their distance from
        // the path: 1 / 0.707 - 1 = 0.41 more at a right angle. The 0.5 stops this at double.
        const float widening = 1 / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f}) - 1;
        const Vector2 scale = options.scale ? options.scale(travelled[i] / travelled.back()) : Vector2(1);
        Polyline& section = sections.emplace_back();
        for (const Vector2& point : profile) {
            const Vector3 offset = right * point.x * scale.x + up * point.y * scale.y;
            section.push_back(path[i] + offset + bend * glm::dot(offset, bend) * widening);
        }
    }
    // Skin does not join the last row to the first, so the first is repeated. Creased welds the
    // two, which lets normals run smoothly across the seam.
    if (loop) sections.push_back(Polyline(sections.front()));
    MeshData mesh = Skin(sections, options.profile);
    if (!loop && options.profile == Ends::Closed) Cap(mesh, profile);
    return Creased(mesh, options.creaseAngle);
}

MeshData Tube(const Polyline& path, float radius, int sides, Ends ends) {
    // Neighbouring facets bend by 360 / sides degrees, and 365 stays just above that, so the tube
    // looks round: 60.8 against 60 for 6 sides.
    return Sweep(Circle(radius, sides), path, {.path = ends, .creaseAngle = std::max(CreaseAngle, 365.0f / sides)});
}

MeshData Lathe(const Outline& profile, int segments, float creaseAngle) {
    std::vector<Polyline> rings;
    const Outline circle = Circle(1, segments);
    for (const Vector2& point : profile) {
        Polyline& ring = rings.emplace_back();
        // The negated z makes faces look outwards for a profile that rises in y. Points at x = 0
        // fall together, and Creased drops the triangles left without area.
        for (const Vector2& around : circle) ring.emplace_back(around.x * point.x, point.y, -around.y * point.x);
    }
    return Loft(rings, Ends::Closed, creaseAngle);
}

MeshData Ellipsoid(Vector3 radii, int segments) {
    return Placed(Lathe(Arc({}, 1, -90, 90, segments / 2), segments, 180), {}, {}, radii);
}

MeshData Fill(const Outline& outline) {
    MeshData mesh;
    for (const Vector2& point : outline) mesh.positions.emplace_back(point, 0);
    mesh.normals.assign(outline.size(), Axis::Forward);
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (Area(outline) < 0) std::ranges::reverse(left);

    // Cuts off one corner at a time, so n points give n - 2 triangles: an anticlockwise square
    // gives 3, 0, 1 and then 1, 2, 3.
    for (size_t i = 0, misses = 0; left.size() >= 3; ++i) {
        i %= left.size();
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto covered = [&](std::uint32_t other) {
            const Vector2& p = outline[other];
            // Points that coincide with a corner do not block the ear, so an outline may touch
            // itself.
            return p != outline[a] && p != outline[b] && p != outline[c] && Turn(outline[a], outline[b], p) >= 0 &&
                   Turn(outline[b], outline[c], p) >= 0 && Turn(outline[c], outline[a], p) >= 0;
        };
        const bool ear = Turn(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, covered);
        // An outline that crosses itself runs out of ears, and must still end.
        if (!ear && ++misses <= left.size()) continue;
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
        left.erase(left.begin() + i);
        misses = 0;
    }
    return mesh;
}

MeshData Extrude(const Outline& anyOutline, float depth, float bevel, int bevelSteps) {
    const Outline outline = Anticlockwise(anyOutline);
    std::vector<Polyline> rings;
    for (const float side : {-1.0f, 1.0f}) {
        const float start = side < 0 ? -90 : 0;
        // The first and last rings are inset by the full bevel, the middle two not at all. Depth 1
        // and bevel 0.1 put the rings at z from -0.5 to -0.4 and from 0.4 to 0.5. With no bevel, a
        // single zero point gives one ring per side.
        for (const Vector2& edge : bevel > 0 ? Arc({}, bevel, start, start + 90, bevelSteps) : Outline(1)) {
            Polyline& ring = rings.emplace_back();
            for (const Vector2& point : Inset(outline, bevel - edge.x))
                ring.emplace_back(point, side * (depth / 2 - bevel) + edge.y);
        }
    }
    MeshData mesh = Skin(rings, Ends::Closed);
    Cap(mesh, Inset(outline, bevel));
    return Creased(mesh, CreaseAngle);
}

MeshData RoundedBox(Vector3 size, float radius, int steps) {
    const Vector3 half = size * 0.5f;
    radius = std::min({radius, half.x * 0.99f, half.y * 0.99f, half.z * 0.99f});
    if (radius <= 0) steps = 0;
    // Grid lines gather in the rounded margins: half 1, radius 0.4 and 2 steps give -1, -0.8,
    // -0.6, 0.6, 0.8 and 1.
    const auto stops = [&](int axis) {
        std::vector<float> at;
        const float step = steps ? radius / steps : 0;
        for (int i = 0; i <= steps; ++i) at.push_back(-half[axis] + step * i);
        for (int i = steps; i >= 0; --i) at.push_back(half[axis] - step * i);
        return at;
    };

    MeshData box;
    for (int axis = 0; axis < 3; ++axis) {
        const int across = (axis + 1) % 3, along = (axis + 2) % 3;
        std::vector<Polyline> rows;
        for (const float v : stops(along)) {
            Polyline& row = rows.emplace_back();
            for (const float u : stops(across)) {
                Vector3& point = row.emplace_back(half);
                point[across] = u;
                point[along] = v;
            }
        }
        MeshData face = Skin(rows, Ends::Open);
        face.ComputeNormals();
        for (size_t i = 0; steps && i < face.positions.size(); ++i) {
            // Pulls the point to `radius` from an inner box: with half 1 and radius 0.4, (1, 1, 0)
            // has its core at (0.6, 0.6, 0) and lands near (0.88, 0.88, 0). Faces that meet at an
            // edge get the same place and normal there, so no seam shows.
            const Vector3 core = glm::clamp(face.positions[i], radius - half, half - radius);
            face.normals[i] = glm::normalize(face.positions[i] - core);
            face.positions[i] = core + face.normals[i] * radius;
        }
        box.Append(face);
        box.Append(Placed(face, {}, {}, Vector3(-1)));
    }
    return box;
}

} // namespace rz::content
