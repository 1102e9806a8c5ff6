/*
 * Finds what a ray hits first, or whether anything stands in its way, without testing every
 * triangle. The constructor turns the mesh's indices into corner-and-edge triangles and divides
 * them into a tree of boxes, and both kinds of query share one walk that passes over the boxes a
 * ray misses. Building reorders the triangles but not the mesh, so each keeps its first index, by
 * which the normals at a hit are looked up.
 */
#include "content/modelling/TriangleTree.h"

#include <algorithm>

namespace rz::content {
namespace {

float HalfArea(const Bounds& bounds) {
    const Vector3 size = bounds.Size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

} // namespace

// The zero stands for the corner itself, where both edges start. The margin gives a flat
// triangle's box some thickness, so that rounding does not make a ray miss it.
Bounds TriangleTree::Triangle::Box() const {
    constexpr float Margin = 1e-5f;
    return {corner + glm::min(glm::min(edge1, edge2), 0.0f) - Margin,
            corner + glm::max(glm::max(edge1, edge2), 0.0f) + Margin};
}

TriangleTree::TriangleTree(MeshData mesh) : _mesh(std::move(mesh)) {
    for (std::uint32_t i = 0; i + 2 < _mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return _mesh.positions[_mesh.indices[i + corner]]; };
        _triangles.push_back({at(0), at(1) - at(0), at(2) - at(0), i});
    }
    if (!_triangles.empty()) _nodes.push_back({{}, 0, static_cast<std::uint32_t>(_triangles.size())});
    // Divide appends children to the list this loop runs over, so the size is read again each
    // time. Without triangles there is no root and nothing to divide.
    for (size_t node = 0; node < _nodes.size(); ++node) Divide(node);
}

void TriangleTree::Divide(size_t node) {
    // These are copies, and the node is indexed afresh below, because adding children may move all
    // the nodes in memory.
    const std::uint32_t first = _nodes[node].first, count = _nodes[node].count;
    const auto begin = _triangles.begin() + first, end = begin + count;
    Bounds centers;
    for (auto triangle = begin; triangle != end; ++triangle) {
        _nodes[node].bounds.Add(triangle->Box());
        centers.Add(triangle->Center());
    }
    if (count <= 4) return;

    // Of the three cuts through the middle, the one that leaves rays the least to test.
    int best = -1;
    float least = std::numeric_limits<float>::max();
    const Vector3 middle = centers.Center();
    for (int axis = 0; axis < 3; ++axis) {
        Node sides[2];
        for (auto triangle = begin; triangle != end; ++triangle) {
            Node& side = sides[triangle->Center()[axis] < middle[axis]];
            side.bounds.Add(triangle->Box());
            ++side.count;
        }
        const float cost = HalfArea(sides[0].bounds) * sides[0].count + HalfArea(sides[1].bounds) * sides[1].count;
        if (sides[0].count && sides[1].count && cost < least) least = cost, best = axis;
    }
    // If all centres coincide, no cut leaves triangles on both sides, and the node stays a leaf of
    // more than four.
    if (best < 0) return;
    const std::uint32_t below =
        std::partition(begin, end, [&](const Triangle& each) { return each.Center()[best] < middle[best]; }) - begin;
    _nodes[node].first = _nodes.size();
    _nodes[node].count = 0;
    _nodes.push_back({{}, first, below});
    _nodes.push_back({{}, first + below, count - below});
}

template <class Met>
bool TriangleTree::Walk(const Ray& ray, const float& reach, Met met) const {
    // Keeps a ray from slipping between two triangles that share an edge.
    constexpr float Overlap = 1e-4f;
    // The tiny addend keeps the division finite for a ray along an axis, whose other components
    // are zero.
    const Vector3 inverse = 1.0f / (ray.direction + 1e-20f);
    std::uint32_t waiting[128];
    waiting[0] = 0;
    for (size_t depth = !_nodes.empty(); depth > 0;) {
        const Node& node = _nodes[waiting[--depth]];
        const Vector3 a = (node.bounds.min - ray.origin) * inverse, b = (node.bounds.max - ray.origin) * inverse;
        const Vector3 enter = glm::min(a, b), leave = glm::max(a, b);
        // The ray is inside the box from its last entry to its first exit. Entering at 2, 3 and 1
        // and leaving at 8, 5 and 9, with a reach of 4, it is inside from 3 to 4; with a reach of
        // 2.5 the box is skipped.
        if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) >
            std::min(std::min(leave.x, leave.y), std::min(leave.z, reach)))
            continue;
        if (node.count == 0) {
            waiting[depth++] = node.first;
            waiting[depth++] = node.first + 1;
        }
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            const Triangle& triangle = _triangles[i];
            const Vector3 offset = ray.origin - triangle.corner;
            const Vector3 p = glm::cross(ray.direction, triangle.edge2);
            const float scale = 1 / glm::dot(triangle.edge1, p);
            const float u = glm::dot(offset, p) * scale;
            // A ray parallel to the triangle makes the scale infinite and u infinite or NaN.
            // Written as a negation, the test rejects NaN too.
            if (!(u >= -Overlap && u <= 1 + Overlap)) continue;
            const Vector3 q = glm::cross(offset, triangle.edge1);
            const float v = glm::dot(ray.direction, q) * scale, distance = glm::dot(triangle.edge2, q) * scale;
            if (v >= -Overlap && u + v <= 1 + Overlap && distance > 0 && distance < reach &&
                met(triangle, distance, Vector3(1 - u - v, u, v)))
                return true;
        }
    }
    return false;
}

std::optional<TriangleTree::Hit> TriangleTree::Cast(const Ray& ray, float reach) const {
    std::optional<Hit> hit;
    Walk(ray, reach, [&](const Triangle& triangle, float distance, Vector3 weights) {
        Vector3 normal = _mesh.normals.empty() ? glm::cross(triangle.edge1, triangle.edge2) : Vector3(0);
        for (int corner = 0; corner < 3 && !_mesh.normals.empty(); ++corner)
            normal += _mesh.normals[_mesh.indices[triangle.firstIndex + corner]] * weights[corner];
        // Walk holds a reference to this very variable, so from here on it passes over boxes and
        // triangles beyond the hit. Returning false lets it look for a nearer one.
        reach = distance;
        hit = Hit{distance, ray.At(distance), glm::normalize(normal), triangle.firstIndex, weights};
        return false;
    });
    return hit;
}

// The first triangle found ends the walk, as it need not be the nearest.
bool TriangleTree::Blocks(const Ray& ray, float reach) const {
    return Walk(ray, reach, [](const Triangle&, float, Vector3) { return true; });
}

} // namespace rz::content
