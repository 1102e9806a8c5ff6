/*
 * Measures light at each vertex of a mesh, then halves edges until blending between vertices comes
 * close enough to the light measured in between. Each round of Refine marks edges, cuts the
 * triangles along them and replaces the index list, while vertices are only appended. Measurements
 * of edge middles are kept in a map by edge, which lets neighbouring triangles share both the
 * sample and the new vertex.
 */
#include "content/places/LitMesh.h"

#include <algorithm>

namespace rz::content {
namespace {

// Light is measured a little above the surface and in from its rim, which often lies in a neighbouring shape.
constexpr float Lift = 0.02f;
constexpr float Inset = 0.04f;

// The lower index goes first, so both triangles at an edge get the same key although they run
// along it in opposite directions: 7 to 3 and 3 to 7 both give 3 above 7.
std::uint64_t EdgeOf(const std::array<std::uint32_t, 3>& corners, int side) {
    const auto [low, high] = std::minmax(corners[side], corners[(side + 1) % 3]);
    return std::uint64_t(low) << 32 | high;
}

} // namespace

// The mesh must bring normals, and no occlusion or baked light yet, because these are appended
// here in step with the positions.
LitMesh::LitMesh(MeshData mesh, const Illumination& illumination)
    : _mesh(std::move(mesh)), _illumination(illumination) {
    // Sums the centres of the triangles around each vertex, with their number in w. The mean tells
    // which way is inwards; a vertex that no triangle uses has none and gets the default sample.
    std::vector<Vector4> around(_mesh.positions.size());
    for (size_t first = 0; first < _mesh.indices.size(); first += 3) {
        const Corners corners = TriangleAt(first);
        for (const std::uint32_t corner : corners) around[corner] += Vector4(CenterOf(corners), 1);
    }
    for (size_t i = 0; i < around.size(); ++i) {
        const auto sample = around[i].w > 0
                                ? Sample(_mesh.positions[i], _mesh.normals[i], Vector3(around[i]) / around[i].w)
                                : Illumination::Sample();
        _mesh.occlusion.push_back(sample.occlusion);
        _mesh.bakedLight.push_back(sample.light);
    }
}

LitMesh::Corners LitMesh::TriangleAt(size_t first) const {
    return {_mesh.indices[first], _mesh.indices[first + 1], _mesh.indices[first + 2]};
}

Vector3 LitMesh::CenterOf(const Corners& corners) const {
    return (_mesh.positions[corners[0]] + _mesh.positions[corners[1]] + _mesh.positions[corners[2]]) / 3.0f;
}

Illumination::Sample LitMesh::Sample(Vector3 point, Vector3 normal, Vector3 inside) const {
    const Vector3 inwards = glm::clamp(inside - point, -Inset, Inset);
    // Taking the inward step's own part along the normal out again leaves the point exactly `Lift`
    // above the surface. If the step sinks by 0.01, the point is raised by 0.03 and ends 0.02 up.
    return _illumination.At(point + inwards + normal * (Lift - glm::dot(inwards, normal)), normal);
}

float LitMesh::Length(std::uint32_t a, std::uint32_t b) const {
    return glm::distance(_mesh.positions[a], _mesh.positions[b]);
}

LitMesh::Middle& LitMesh::MiddleOf(const Corners& corners, int side) {
    const auto [entry, isNew] = _middles.try_emplace(EdgeOf(corners, side));
    Middle& middle = entry->second;
    // The ends of an edge keep their place and light once added, so a measurement holds for all
    // later rounds.
    if (!isNew) return middle;
    const std::uint32_t a = corners[side], b = corners[(side + 1) % 3];
    middle.sample = Sample((_mesh.positions[a] + _mesh.positions[b]) / 2.0f,
                           Normalized(_mesh.normals[a] + _mesh.normals[b]), CenterOf(corners));
    // Lamplight is kept at half the scale on which it is seen.
    const Vector4 off = glm::abs(middle.sample.light - (_mesh.bakedLight[a] + _mesh.bakedLight[b]) / 2.0f);
    const float shade = glm::abs(middle.sample.occlusion - (_mesh.occlusion[a] + _mesh.occlusion[b]) / 2);
    // The weights set how much each kind of light matters. A sun share that is off by 0.25 counts
    // as 0.125, which is halved at a tolerance of 0.1 but not at 0.15.
    middle.error = std::max({2 * off.x, 2 * off.y, 2 * off.z, 0.5f * off.w, 0.6f * shade});
    return middle;
}

std::unordered_set<LitMesh::Edge> LitMesh::EdgesToHalve(const Fineness& fineness) {
    std::unordered_set<Edge> edges;
    std::vector<Edge> longestOf;
    for (size_t first = 0; first < _mesh.indices.size(); first += 3) {
        const Corners corners = TriangleAt(first);
        std::pair<float, Edge> longest;
        for (int side = 0; side < 3; ++side) {
            const float length = Length(corners[side], corners[(side + 1) % 3]);
            // Equal lengths are settled by the key, which makes the choice independent of the
            // order of the corners.
            longest = std::max(longest, {length, EdgeOf(corners, side)});
            if (length > fineness.longest ||
                (length > fineness.shortest && MiddleOf(corners, side).error > fineness.tolerance)) {
                edges.insert(EdgeOf(corners, side));
            }
        }
        longestOf.push_back(longest.second);
    }
    // A triangle is always cut across its longest edge first, or slivers would smear the light.
    for (size_t known = 0; known != edges.size();) {
        known = edges.size();
        for (size_t triangle = 0; triangle < longestOf.size(); ++triangle) {
            const Corners corners = TriangleAt(triangle * 3);
            for (int side = 0; side < 3; ++side) {
                if (edges.contains(EdgeOf(corners, side))) edges.insert(longestOf[triangle]);
            }
        }
    }
    return edges;
}

// Cuts at the longest marked edge and repeats on both halves. Edges made on the way end in a new
// vertex and are not in the set, so three marked edges give four triangles at most.
void LitMesh::Divide(const Corners& corners, const std::unordered_set<Edge>& edges,
                     std::vector<std::uint32_t>& indices) {
    std::pair<float, int> longest{0, -1};
    for (int side = 0; side < 3; ++side) {
        if (edges.contains(EdgeOf(corners, side)))
            longest = std::max(longest, {Length(corners[side], corners[(side + 1) % 3]), side});
    }
    const int side = longest.second;
    if (side < 0) {
        indices.insert(indices.end(), corners.begin(), corners.end());
        return;
    }

    const std::uint32_t a = corners[side], b = corners[(side + 1) % 3], c = corners[(side + 2) % 3];
    // This may be the first measurement of the edge, as overlong edges are marked without one. The
    // reference outlives further insertions into the map.
    Middle& middle = MiddleOf(corners, side);
    // Whichever triangle comes first adds the vertex and the other reuses it. Every array that the
    // mesh fills must grow by one here, or later indices would no longer match.
    if (!middle.vertex) {
        middle.vertex = static_cast<std::uint32_t>(_mesh.positions.size());
        _mesh.positions.push_back((_mesh.positions[a] + _mesh.positions[b]) / 2.0f);
        _mesh.normals.push_back(Normalized(_mesh.normals[a] + _mesh.normals[b]));
        if (!_mesh.uvs.empty()) _mesh.uvs.push_back((_mesh.uvs[a] + _mesh.uvs[b]) / 2.0f);
        _mesh.occlusion.push_back(middle.sample.occlusion);
        _mesh.bakedLight.push_back(middle.sample.light);
    }
    // Both halves keep the order of the corners, and so face the same way as the whole.
    Divide({a, *middle.vertex, c}, edges, indices);
    Divide({*middle.vertex, b, c}, edges, indices);
}

void LitMesh::Refine(const Fineness& fineness) {
    // Halving shortens edges, and those within both length limits are not marked for themselves,
    // so limits above zero bring the rounds to an end.
    for (auto edges = EdgesToHalve(fineness); !edges.empty(); edges = EdgesToHalve(fineness)) {
        std::vector<std::uint32_t> indices;
        for (size_t first = 0; first < _mesh.indices.size(); first += 3) Divide(TriangleAt(first), edges, indices);
        _mesh.indices = std::move(indices);
    }
}

} // namespace rz::content
