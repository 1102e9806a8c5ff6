#pragma once

#include "platform/geometry/MeshData.h"
#include "platform/gl/Gpu.h"

namespace rz {

// Meshes in the GPU's own layout, on their way there.
struct PackedMesh {
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        // The fourth is the occlusion. Bytes would make the reflections in paint wobble.
        std::int16_t normal[4];
        std::uint8_t color[4];
        std::uint8_t light[4];
    };

    void Append(const MeshData& mesh, const std::vector<std::uint32_t>& distant = {},
                const Matrix4& matrix = Matrix4(1));

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> distantIndices;
};

// A mesh on the GPU. Main thread only, except for its destruction.
class MeshBuffers {
public:
    void Upload(const PackedMesh& mesh);
    void Draw(bool distant = false) const;
    // With a list of indices of these vertices in place of its own.
    void Draw(const GlObject& indices, int count) const;
    int Triangles(bool distant = false) const { return (distant && _distantCount > 0 ? _distantCount : _count) / 3; }

    explicit operator bool() const { return static_cast<bool>(_layout); }
    // Changes with every upload, of any mesh.
    std::uint64_t Generation() const { return _generation; }
    // Of a triangle: its outward normal, to a 127th, and its distance from the origin along that normal.
    struct Plane {
        std::int8_t normal[3];
        float distance;

        Vector3 Normal() const { return Vector3(normal[0], normal[1], normal[2]) / 127.0f; }
    };
    // Reads back the indices, and the plane of each triangle.
    void ReadTriangles(bool distant, std::vector<std::uint32_t>& indices, std::vector<Plane>& planes) const;

private:
    GlObject _layout;
    GlObject _vertices;
    GlObject _indices;
    int _count = 0;
    int _vertexCount = 0;
    std::uint64_t _generation = 0;
    // Zero when the full mesh serves for the distance too.
    int _distantCount = 0;
};

// Turns normals as `matrix` turns a surface, though not to unit length.
glm::mat3 NormalMatrix(const Matrix4& matrix);
bool Mirrors(const Matrix4& matrix);

} // namespace rz
