/*
 * Holds triangles in main memory and uploads them when Buffers is first asked for. Both Set and
 * SetColor end in Changed, which raises the revision and drops the old buffers, so the next draw
 * uploads the new content. Set checks everything before it stores anything, so a failed call
 * leaves the mesh as it was.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/assets/AssetCache.h"
#include "platform/core/Error.h"
#include "platform/render/ModelFile.h"
#include "platform/render/Primitives.h"

namespace rz {

std::shared_ptr<Mesh> Mesh::Load(std::string_view address) {
    const size_t hash = address.find('#');
    // Without a '#', the position is npos and substr keeps the whole address.
    if (const auto file = address.substr(0, hash); file.ends_with(".glb")) {
        const auto mesh = ModelFile::Load(file)->FindMesh(hash == address.npos ? "" : address.substr(hash + 1));
        if (!mesh) throw Error("There is no mesh {}", address);
        return mesh;
    }
    // The shape is cached by its address, so a change to it shows for everyone who loaded the same
    // one.
    return AssetCache::Get<Mesh>(address, [&] { return std::make_shared<Mesh>(Primitives::Named(address)); });
}

Mesh::Mesh(MeshData data, std::vector<std::uint32_t> distantIndices) {
    Set(std::move(data), std::move(distantIndices));
}

void Mesh::Set(MeshData data, std::vector<std::uint32_t> distantIndices) {
    const size_t count = data.positions.size();
    for (const size_t size :
         {data.normals.size(), data.uvs.size(), data.colors.size(), data.occlusion.size(), data.bakedLight.size()}) {
        // An empty list means that the mesh lacks that attribute; any other must have one entry
        // for each vertex.
        if (size != 0 && size != count) throw Error("A mesh of {} vertices has a list of {}", count, size);
    }
    // Both lists index the same vertices. With 3 vertices the indices 0 to 2 pass and 3 throws.
    for (const auto* indices : {&data.indices, &distantIndices}) {
        if (indices->size() % 3 || std::ranges::any_of(*indices, [&](size_t index) { return index >= count; })) {
            throw Error("A mesh has a triangle that lacks a vertex");
        }
    }
    // This must follow the index check, because the normals are worked out from the triangles'
    // vertices.
    if (data.normals.empty()) data.ComputeNormals();
    _data = std::move(data);
    _distantIndices = std::move(distantIndices);
    _bounds = _data.ComputeBounds();
    Changed();
}

void Mesh::SetColor(Color color) {
    _data.colors.assign(_data.positions.size(), color);
    Changed();
}

void Mesh::Changed() {
    ++_revision;
    _buffers = {};
}

const MeshBuffers& Mesh::Buffers() const {
    // Fills a mutable member although the method is const. The upload needs the GL context, so
    // call it only from the thread that draws.
    if (!_buffers) {
        PackedMesh packed;
        packed.Append(_data, _distantIndices);
        _buffers.Upload(packed);
    }
    return _buffers;
}

} // namespace rz
