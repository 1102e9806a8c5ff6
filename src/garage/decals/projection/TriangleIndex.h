#pragma once

#include "platform/geometry/MeshData.h"

namespace rz {

// Finds the triangles of a mesh that may reach into a box, without looking at the others.
class TriangleIndex {
public:
    TriangleIndex() = default;
    explicit TriangleIndex(const MeshData& mesh);

    // Appends their numbers. `toBox` takes the mesh into the space in which the box is `box`.
    void Find(const Matrix4& toBox, const Bounds& box, std::vector<std::uint32_t>& triangles) const;

private:
    // Holds `count` of `_triangles` from `first`. Its descendants follow it, up to `next`.
    struct Node {
        Bounds bounds;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t next = 0;
    };

    void AddNode(std::uint32_t first, std::uint32_t count, const std::vector<Bounds>& boxes);

    std::vector<std::uint32_t> _triangles;
    std::vector<Node> _nodes;
};

} // namespace rz
