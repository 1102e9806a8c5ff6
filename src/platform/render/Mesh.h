#pragma once

#include <memory>

#include "platform/geometry/MeshData.h"
#include "platform/render/pipeline/MeshBuffers.h"

namespace rz {

// Triangles that can be drawn, shared by the renderers that show them. It may be made and destroyed on any
// thread, and goes to the GPU when it is first drawn.
class Mesh {
public:
    // "Model.glb#Node", or "Model.glb" for its first mesh, or a shape that fills the unit box: "Cube", "Sphere",
    // "Cylinder", "Cone", "Plane" (facing +Y) and "Quad" (facing -Z).
    static std::shared_ptr<Mesh> Load(std::string_view address);

    Mesh() = default;
    explicit Mesh(MeshData data, std::vector<std::uint32_t> distantIndices = {});

    const MeshData& Data() const { return _data; }
    const std::vector<std::uint32_t>& DistantIndices() const { return _distantIndices; }
    const Bounds& LocalBounds() const { return _bounds; }
    // Changes with its content.
    unsigned Revision() const { return _revision; }

    // Computes the normals if there are none. Throws an Error for lists that do not fit one another.
    void Set(MeshData data, std::vector<std::uint32_t> distantIndices = {});
    // Gives every vertex this colour.
    void SetColor(Color color);

    const MeshBuffers& Buffers() const;

    std::string name;

private:
    void Changed();

    MeshData _data;
    std::vector<std::uint32_t> _distantIndices;
    Bounds _bounds;
    unsigned _revision = 0;
    mutable MeshBuffers _buffers;
};

} // namespace rz
