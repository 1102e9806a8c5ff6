#pragma once

#include <memory>
#include <unordered_map>

#include "garage/decals/projection/DecalPolygon.h"
#include "garage/decals/projection/TriangleIndex.h"

namespace rz {

class Decal;
class Mesh;
class SceneObject;

// Cuts a decal's mesh out of the surfaces in its projector's box. One projection is BuildDecalForObject for each
// target, then Push, then CreateMesh. It keeps its buffers, and an index of each target mesh for as long as that lives.
class DecalBuilder {
public:
    // Gives the box the proportions of the sprite, by the side that was not changed since the last time.
    static void Rescale(Decal& decal);

    void BuildDecalForObject(Decal& decal, const SceneObject& affectedObject);
    void Push(float distance);
    // In the projector's space, with texture coordinates in pixels; none when nothing was hit.
    std::optional<MeshData> CreateMesh();

private:
    struct IndexedMesh {
        std::weak_ptr<const Mesh> mesh;
        unsigned revision = 0;
        TriangleIndex triangles;
    };

    const TriangleIndex& IndexOf(const std::shared_ptr<const Mesh>& mesh);
    void AddPolygon(const DecalPolygon& poly);
    std::uint32_t AddVertex(const DecalPolygon::Vertex& vertex);
    // The slot of `_welds` that holds this vertex, or the free one that would.
    std::uint32_t& FindVertex(Vector3 position, Vector3 normal);
    void GrowWelds();
    void GenerateTexCoords(size_t start, const Rect& region);

    MeshData _buffer;
    // An open hash table of the buffer's vertices, by position.
    std::vector<std::uint32_t> _welds;
    std::vector<std::uint32_t> _candidates;
    std::unordered_map<const Mesh*, IndexedMesh> _indices;
};

} // namespace rz
