#pragma once

#include <optional>

#include "platform/geometry/MeshData.h"

namespace rz::content {

// A bounding volume hierarchy over its own copy of a mesh's triangles. Rays meet either side of a triangle.
class TriangleTree {
public:
    struct Hit {
        float distance;
        Vector3 point;
        // Blended from the mesh's normals, or the triangle's own when it has none.
        Vector3 normal;
        // The triangle's first index in the mesh, and the weights of its corners at the point.
        std::uint32_t firstIndex = 0;
        Vector3 weights{0};
    };

    explicit TriangleTree(MeshData mesh);

    std::optional<Hit> Cast(const Ray& ray, float reach = 1e6f) const;
    bool Blocks(const Ray& ray, float reach) const;

private:
    struct Triangle {
        Vector3 corner;
        Vector3 edge1;
        Vector3 edge2;
        std::uint32_t firstIndex;

        Vector3 Center() const { return corner + (edge1 + edge2) / 3.0f; }
        Bounds Box() const;
    };

    // A leaf has `count` triangles from `first`; a branch has none, and its children are `first` and the next.
    struct Node {
        Bounds bounds;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Divide(size_t node);
    // Calls `met` with each triangle, distance and weights until it returns true; it may shorten `reach`.
    template <class Met>
    bool Walk(const Ray& ray, const float& reach, Met met) const;

    MeshData _mesh;
    std::vector<Triangle> _triangles;
    std::vector<Node> _nodes;
};

} // namespace rz::content
