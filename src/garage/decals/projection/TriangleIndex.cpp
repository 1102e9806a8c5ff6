/*
 * Builds a tree of bounding boxes over a mesh's triangles and stores it depth first in a flat
 * array. Find walks that array in one loop without a stack: it steps into a node whose box is
 * reached and otherwise jumps to `next`, past the whole subtree.
 */
#include "garage/decals/projection/TriangleIndex.h"

#include <algorithm>
#include <numeric>

namespace rz {
namespace {

constexpr std::uint32_t leafSize = 12;

} // namespace

TriangleIndex::TriangleIndex(const MeshData& mesh) : _triangles(mesh.TriangleCount()) {
    std::iota(_triangles.begin(), _triangles.end(), 0);
    std::vector<Bounds> boxes(_triangles.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i) boxes[i / 3].Add(mesh.positions[mesh.indices[i]]);
    if (!boxes.empty()) AddNode(0, boxes.size(), boxes);
}

void TriangleIndex::AddNode(std::uint32_t first, std::uint32_t count, const std::vector<Bounds>& boxes) {
    const auto begin = _triangles.begin() + first;
    Bounds bounds;
    std::for_each_n(begin, count, [&](std::uint32_t triangle) { bounds.Add(boxes[triangle]); });
    // Kept as an index, since the recursive calls grow `_nodes` and would invalidate a reference.
    const size_t node = _nodes.size();
    _nodes.push_back({bounds, first, count});

    if (count > leafSize) {
        const Vector3 size = bounds.Size();
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Thirty triangles split into 15 and 15, then each into leaves of 7 and 8.
        const std::uint32_t half = count / 2;
        std::ranges::nth_element(begin, begin + half, begin + count, {}, [&](std::uint32_t triangle) {
            // Twice the centre, which orders the triangles just as well.
            return boxes[triangle].min[axis] + boxes[triangle].max[axis];
        });
        AddNode(first, half, boxes);
        AddNode(first + half, count - half, boxes);
    }
    _nodes[node].next = _nodes.size();
}

void TriangleIndex::Find(const Matrix4& toBox, const Bounds& box, std::vector<std::uint32_t>& triangles) const {
    for (size_t i = 0; i < _nodes.size();) {
        const Node& node = _nodes[i];
        const bool reaches = node.bounds.Transformed(toBox).Overlaps(box);
        // Only leaves append, because an inner node's range repeats those of its descendants.
        if (reaches && node.count <= leafSize) {
            const auto begin = _triangles.begin() + node.first;
            triangles.insert(triangles.end(), begin, begin + node.count);
        }
        i = reaches ? i + 1 : node.next;
    }
}

} // namespace rz
