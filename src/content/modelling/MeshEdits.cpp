/*
 * Edits triangle meshes: moves and colours them, gives them new normals and cuts parts out. CutOut
 * and StampOut change their argument and return the removed part, while the other edits return a
 * new mesh. Both cuts append new vertices to the mesh, sort the triangles into a kept and a
 * removed list, and let Subset build two meshes without unused vertices. A vertex made on a cut
 * edge is looked up by the edge's two ends, so neighbouring triangles share it.
 */
#include "content/modelling/MeshEdits.h"

#include <algorithm>
#include <array>
#include <map>

namespace rz::content {
namespace {

using Index = std::uint32_t;
constexpr Index None = ~0u;

// For each vertex, the first one at the same place.
std::vector<Index> Welds(const std::vector<Vector3>& positions) {
    // Positions are rounded to a grid of 1/50000, so 0.1 and 0.100004 both land in cell 5000.
    // Coordinates have to stay below about 42949 in size for a cell to fit an int.
    std::map<std::array<int, 3>, Index> seen;
    std::vector<Index> welds;
    for (const Vector3& position : positions) {
        const glm::ivec3 cell(glm::round(position * 50000.0f));
        welds.push_back(seen.try_emplace({cell.x, cell.y, cell.z}, welds.size()).first->second);
    }
    return welds;
}

// Appends one vertex and returns its index. The weights must add up to 1. Normals or colours that
// the mesh lacks stay empty.
Index AddBlend(MeshData& mesh, std::array<Index, 3> of, Vector3 weights) {
    const auto blend = [&](auto& list) {
        if (!list.empty()) list.push_back(list[of[0]] * weights.x + list[of[1]] * weights.y + list[of[2]] * weights.z);
    };
    blend(mesh.positions);
    blend(mesh.normals);
    blend(mesh.colors);
    if (!mesh.normals.empty()) mesh.normals.back() = Normalized(mesh.normals.back());
    return mesh.positions.size() - 1;
}

Index AddCrossing(MeshData& mesh, Index inside, Index outside, const Field& field) {
    const Vector3 from = mesh.positions[inside], to = mesh.positions[outside];
    float t = 0.5f;
    // Steps shrink from 0.25 to about 0.00012 of the edge, moving outwards while the field is
    // negative: for a crossing at 0.6, t goes 0.5, 0.75, 0.625, 0.5625. This relies on the field
    // being negative at `inside` and not at `outside`.
    for (float step = 0.25f; step > 1e-4f; step /= 2) t += field(Lerp(from, to, t)) < 0 ? step : -step;
    return AddBlend(mesh, {inside, outside, outside}, {1 - t, t, 0});
}

double Cross(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Splits triangles until an outline runs along their edges. Neighbours split alike, so no crack opens.
struct Stamp {
    MeshData& mesh;
    glm::mat3 view;
    std::vector<std::array<Index, 3>> triangles;

    glm::dvec2 At(Index vertex) const { return glm::dvec2(view * mesh.positions[vertex]); }

    void AddCorner(glm::dvec2 point) {
        // The count is fixed first, as the triangles added here already have the point as a
        // corner. The loop goes on after a hit, since layers at different heights may contain the
        // same point.
        for (size_t i = 0, count = triangles.size(); i < count; ++i) {
            const auto [a, b, c] = triangles[i];
            const glm::dvec2 toA = At(a) - point, toB = At(b) - point, toC = At(c) - point;
            glm::dvec3 weights(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB));
            // Dividing by the sum makes the test below work for either winding. A sum of zero
            // cannot leave three positive weights, so such a triangle, seen edge-on, is passed
            // over.
            weights /= weights.x + weights.y + weights.z;
            if (!(weights.x > 0 && weights.y > 0 && weights.z > 0)) continue;
            const Index middle = AddBlend(mesh, triangles[i], weights);
            triangles[i] = {a, b, middle};
            triangles.insert(triangles.end(), {{b, c, middle}, {c, a, middle}});
        }
    }

    void AddSide(glm::dvec2 from, glm::dvec2 to) {
        // New vertices are stored as floats and may miss the line slightly. Within this margin
        // they count as on it, so that their edges are not split again.
        constexpr double OnTheLine = 2e-6;
        const double length = glm::distance(from, to);
        const glm::dvec2 along = (to - from) / length;
        std::map<std::pair<Index, Index>, Index> crossings;
        const auto crossing = [&](Index a, Index b) {
            // Ordering the ends gives both neighbours the same key, and so the same vertex.
            if (a > b) std::swap(a, b);
            const double sideA = Cross(along, At(a) - from), sideB = Cross(along, At(b) - from);
            if (!(std::min(sideA, sideB) < -OnTheLine && std::max(sideA, sideB) > OnTheLine)) return None;
            const double t = sideA / (sideA - sideB), reached = glm::dot(along, glm::mix(At(a), At(b), t) - from);
            if (reached < -OnTheLine || reached > length + OnTheLine) return None;
            const auto [entry, added] = crossings.try_emplace({a, b});
            return added ? entry->second = AddBlend(mesh, {a, b, b}, Vector3(1 - t, t, 0)) : entry->second;
        };
        // The size is read anew, so that pieces added here are split in their turn. Cutting edge
        // a-b leaves a, middle, c in place and appends middle, b, c, both wound as before.
        for (size_t i = 0; i < triangles.size(); ++i) {
            for (int edge = 0; edge < 3; ++edge) {
                const Index a = triangles[i][edge], b = triangles[i][(edge + 1) % 3], c = triangles[i][(edge + 2) % 3];
                const Index middle = crossing(a, b);
                if (middle == None) continue;
                triangles[i][(edge + 1) % 3] = middle;
                triangles.push_back({middle, b, c});
            }
        }
    }
};

} // namespace

MeshData Placed(MeshData mesh, Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    mesh.Transform(Compose(position, Euler(eulerAngles), scale));
    return mesh;
}

MeshData WithMirror(MeshData mesh) {
    mesh.Append(Placed(mesh, {}, {}, {-1, 1, 1}));
    return mesh;
}

MeshData Flipped(MeshData mesh) {
    // Reversing the whole list turns each triangle round and keeps its three indices together: 0 1
    // 2 3 4 5 becomes 5 4 3 2 1 0.
    std::ranges::reverse(mesh.indices);
    for (Vector3& normal : mesh.normals) normal = -normal;
    return mesh;
}

MeshData Colored(MeshData mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), color);
    return mesh;
}

MeshData Colored(MeshData mesh, const std::function<Color(Vector3)>& colorAt) {
    mesh.colors.clear();
    for (const Vector3& position : mesh.positions) mesh.colors.push_back(colorAt(position));
    return mesh;
}

MeshData TwoSided(MeshData mesh) {
    mesh.Append(Flipped(mesh));
    return mesh;
}

MeshData Swollen(MeshData mesh, float distance) {
    // Vertices at one place with different normals move apart, so creases open up. A mesh without
    // normals comes back unchanged.
    for (size_t i = 0; i < mesh.normals.size(); ++i) mesh.positions[i] += mesh.normals[i] * distance;
    return mesh;
}

MeshData Subset(const MeshData& mesh, const std::vector<Index>& indices) {
    MeshData subset;
    std::vector<Index> moved(mesh.positions.size(), None);
    for (const Index index : indices) {
        if (moved[index] == None) {
            moved[index] = subset.positions.size();
            subset.positions.push_back(mesh.positions[index]);
            if (!mesh.normals.empty()) subset.normals.push_back(mesh.normals[index]);
            if (!mesh.colors.empty()) subset.colors.push_back(mesh.colors[index]);
        }
        subset.indices.push_back(moved[index]);
    }
    return subset;
}

MeshData Creased(const MeshData& mesh, float angle) {
    struct Corner {
        Index vertex;
        Vector3 normal;
        float weight;
    };
    const std::vector<Index> welds = Welds(mesh.positions);
    std::vector<Corner> corners;
    std::vector<std::vector<Index>> cornersAt(welds.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.positions[welds[mesh.indices[i + corner % 3]]]; };
        const Vector3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
        if (glm::length(normal) < 1e-10f) continue;
        for (size_t corner = 0; corner < 3; ++corner) {
            // Weighting by the corner's angle makes the result independent of how quads were split.
            const Vector3 a = at(corner + 1) - at(corner), b = at(corner + 2) - at(corner);
            cornersAt[welds[mesh.indices[i + corner]]].push_back(corners.size());
            corners.push_back(
                {mesh.indices[i + corner], glm::normalize(normal), glm::atan(glm::length(normal), glm::dot(a, b))});
        }
    }

    MeshData creased;
    const float least = glm::cos(glm::radians(angle));
    std::vector<std::vector<Index>> madeAt(welds.size());
    for (const Corner& corner : corners) {
        const Index place = welds[corner.vertex];
        // A trace of the corner's own normal keeps the sum from being zero when rounding makes
        // even its own face fail the test below, as can happen at angle 0.
        Vector3 sum = corner.normal * 1e-6f;
        for (const Index other : cornersAt[place]) {
            // Faces are compared with this corner's face, not in a chain: with a limit of 30
            // degrees and faces at 0, 25 and 50, the first blends two normals and the middle one
            // all three.
            if (glm::dot(corners[other].normal, corner.normal) >= least)
                sum += corners[other].normal * corners[other].weight;
        }
        const Vector3 normal = glm::normalize(sum);
        auto same = std::ranges::find_if(madeAt[place], [&](Index made) {
            return glm::dot(creased.normals[made], normal) > 0.9999f &&
                   (mesh.colors.empty() || creased.colors[made] == mesh.colors[corner.vertex]);
        });
        if (same == madeAt[place].end()) {
            same = madeAt[place].insert(same, creased.positions.size());
            creased.positions.push_back(mesh.positions[place]);
            creased.normals.push_back(normal);
            if (!mesh.colors.empty()) creased.colors.push_back(mesh.colors[corner.vertex]);
        }
        creased.indices.push_back(*same);
    }
    return creased;
}

MeshData CutOut(MeshData& mesh, const Field& field) {
    std::vector<bool> inside;
    inside.reserve(mesh.positions.size());
    for (const Vector3& position : mesh.positions) inside.push_back(field(position) < 0);
    std::map<std::pair<Index, Index>, Index> crossings;
    const auto crossing = [&](Index a, Index b) {
        if (!inside[a]) std::swap(a, b);
        const auto [entry, added] = crossings.try_emplace({a, b});
        return added ? entry->second = AddCrossing(mesh, a, b, field) : entry->second;
    };

    std::vector<Index> sides[2];
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // Rotated until the last two corners lie on the same side, which keeps the winding and
        // puts the odd one first. Two of the three are bound to agree, so this ends.
        std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        while (inside[corners[1]] != inside[corners[2]]) std::ranges::rotate(corners, corners.begin() + 1);
        const auto [a, b, c] = corners;
        std::vector<Index>& near = sides[inside[a]];
        if (inside[a] == inside[b]) {
            near.insert(near.end(), {a, b, c});
            continue;
        }
        const Index ab = crossing(a, b), ac = crossing(a, c);
        std::vector<Index>& far = sides[inside[b]];
        near.insert(near.end(), {a, ab, ac});
        far.insert(far.end(), {ab, b, c, ab, c, ac});
    }
    MeshData removed = Subset(mesh, sides[true]);
    // Both lists refer to vertices of the old mesh, so it may be overwritten only once `removed`
    // has been built.
    mesh = Subset(mesh, sides[false]);
    return removed;
}

MeshData StampOut(MeshData& mesh, const Outline& outline, const glm::mat3& view, float lowest) {
    Bounds reach;
    for (const Vector2& point : outline) reach.Add({{point, lowest}, {point, 1e6f}});
    Stamp stamp{mesh, view};
    std::vector<Index> sides[2];
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        Bounds bounds;
        for (const Index corner : corners) bounds.Add(view * mesh.positions[corner]);
        // Triangles whose bounds miss the outline's column, from `lowest` upwards, are kept
        // without being split.
        if (bounds.Overlaps(reach))
            stamp.triangles.push_back(corners);
        else
            sides[false].insert(sides[false].end(), corners.begin(), corners.end());
    }

    // Hand-written outlines and meshes share round numbers; this keeps corners off edges.
    const glm::dvec2 nudge(-1.37e-5, -0.83e-5);
    const auto corner = [&](size_t i) { return glm::dvec2(outline[i % outline.size()]) + nudge; };
    // Corners go in before sides, so that a side starts and ends at vertices and splitting the
    // edges it crosses is enough.
    for (size_t i = 0; i < outline.size(); ++i) stamp.AddCorner(corner(i));
    for (size_t i = 0; i < outline.size(); ++i) stamp.AddSide(corner(i), corner(i + 1));
    for (const auto& [a, b, c] : stamp.triangles) {
        // Pieces no longer straddle the outline, so the centre decides for the whole triangle. The
        // nudge is taken off again because `outline` itself was not moved.
        const Vector2 center = (stamp.At(a) + stamp.At(b) + stamp.At(c)) / 3.0 - nudge;
        std::vector<Index>& side = sides[SignedDistance(outline, center) < 0];
        side.insert(side.end(), {a, b, c});
    }
    MeshData removed = Subset(mesh, sides[true]);
    mesh = Subset(mesh, sides[false]);
    return removed;
}

} // namespace rz::content
