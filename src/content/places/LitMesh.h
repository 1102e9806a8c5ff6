#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "content/places/Illumination.h"

namespace rz::content {

// Bakes light into the vertices of a mesh, and adds vertices where the light changes. The illumination must
// outlive it.
class LitMesh {
public:
    struct Fineness {
        // An edge is halved when it is longer than `longest`, and else while it is longer than `shortest` and the
        // light at its middle is further than `tolerance` from that of its ends.
        float longest;
        float shortest;
        float tolerance;
    };

    LitMesh(MeshData mesh, const Illumination& illumination);

    // Vertices are only added, so the triangles from before stay usable.
    void Refine(const Fineness& fineness);
    const MeshData& Data() const { return _mesh; }

private:
    using Edge = std::uint64_t;
    using Corners = std::array<std::uint32_t, 3>;

    struct Middle {
        Illumination::Sample sample;
        float error;
        std::optional<std::uint32_t> vertex;
    };

    Corners TriangleAt(size_t first) const;
    Vector3 CenterOf(const Corners& corners) const;
    Illumination::Sample Sample(Vector3 point, Vector3 normal, Vector3 inside) const;
    float Length(std::uint32_t a, std::uint32_t b) const;
    Middle& MiddleOf(const Corners& corners, int side);
    std::unordered_set<Edge> EdgesToHalve(const Fineness& fineness);
    void Divide(const Corners& corners, const std::unordered_set<Edge>& edges, std::vector<std::uint32_t>& indices);

    MeshData _mesh;
    const Illumination& _illumination;
    std::unordered_map<Edge, Middle> _middles;
};

} // namespace rz::content
