#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace rz {

// Triangles in memory. Each list after `positions` is either empty or as long as it.
struct MeshData {
    static constexpr Vector4 NoBakedLight{0, 0, 0, 1};

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    // (0, 0) is the top left of a picture.
    std::vector<Vector2> uvs;
    std::vector<Vector2> uvs2;
    // Multiplies the material's colour.
    std::vector<Color> colors;
    // Baked: how much of the surrounding light reaches the vertex, 0..1.
    std::vector<float> occlusion;
    // Baked: the light of the lamps, as the root of a quarter of it, and in w how much of the sun arrives.
    std::vector<Vector4> bakedLight;
    std::vector<std::uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
    // Smooth across shared vertices, weighted by area.
    void ComputeNormals();
    // A mirroring matrix also turns the triangles, so that they still face outwards.
    void Transform(const Matrix4& matrix);
    // A list that only one of the two has is filled with its neutral value for the other.
    void Append(const MeshData& other);
    void Append(MeshData other, const Matrix4& matrix);
};

} // namespace rz
