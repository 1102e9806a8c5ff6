/*
 * Writes a tree of ModelData as binary glTF, undoing the changes of axes, winding and colour that
 * the reader makes. Node goes through the tree and calls Mesh for each node that has triangles;
 * Mesh sends its lists through Accessor, which appends their bytes to `_data` and describes them
 * in `_file`. Write then moves the collected bytes into the file's only buffer and streams
 * everything. A Writer therefore serves for one model.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/geometry/Gltf.h"

namespace rz {
namespace {

// The inverse of FromLinear in the reader for values within 0..1: 0.73 goes back to about 0.5.
// Values outside are clamped first.
Vector4 ToLinear(Color c) {
    const auto decode = [](float value) { return std::pow(Clamp01(value), 2.2f); };
    return {decode(c.r), decode(c.g), decode(c.b), c.a};
}

class Writer {
public:
    std::string Write(const ModelData& model) {
        _file.asset.version = "2.0";
        _file.scenes.emplace_back().nodes = {Node(model)};
        _file.defaultScene = 0;
        // The views have named buffer 0 all along, though it is added only here. A model without
        // any mesh gets no buffer.
        if (!_data.empty()) _file.buffers.emplace_back().data = std::move(_data);
        std::ostringstream bytes;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, bytes, false, true)) {
            throw Error("{} cannot be written as glTF", model.name);
        }
        return bytes.str();
    }

private:
    // Copies the values byte for byte, so T must be laid out exactly as `type` and `componentType`
    // say. Returns the accessor's index.
    template <class T>
    int Accessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::BufferView& view = _file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = _data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        _data.insert(_data.end(), bytes, bytes + view.byteLength);
        // glTF wants data aligned to its component size, so the next view starts at a multiple of
        // four. Three 16-bit indices take 6 bytes and are padded to 8, while byteLength stays 6.
        _data.resize((_data.size() + 3) / 4 * 4);

        tinygltf::Accessor& accessor = _file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(_file.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = values.size();
        return static_cast<int>(_file.accessors.size()) - 1;
    }

    int Indices(std::vector<std::uint32_t> indices, size_t vertices) {
        // The counterpart of TurnTriangles in the reader, needed because Mesh mirrors the
        // positions. `indices` is a copy, so the model keeps its order.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // 0xFFFF is not allowed as a 16-bit index, being the value that restarts a primitive. With
        // 65,534 vertices the highest index is 65,533 and two bytes are enough; from 65,535
        // vertices on, four are used.
        if (vertices >= 0xFFFF) return Accessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return Accessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }

    int Material(const ModelData& node) {
        tinygltf::Material material;
        const Vector4 color = ToLinear(node.color);
        material.name = node.material;
        material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
        material.pbrMetallicRoughness.metallicFactor = node.metallic;
        material.pbrMetallicRoughness.roughnessFactor = node.roughness;
        // Nodes whose name, colour and factors all agree share one material. The same name with
        // another colour makes a second entry.
        const size_t index = std::ranges::find(_file.materials, material) - _file.materials.begin();
        if (index == _file.materials.size()) _file.materials.push_back(material);
        return static_cast<int>(index);
    }

    int Mesh(const ModelData& node) {
        // A copy, so that mirroring leaves the caller's model alone.
        MeshData mesh = node.mesh;
        for (Vector3& position : mesh.positions) position.x *= -1;
        for (Vector3& normal : mesh.normals) normal.x *= -1;
        std::vector<Vector4> colors;
        colors.reserve(mesh.colors.size());
        for (const Color color : mesh.colors) colors.push_back(ToLinear(color));

        tinygltf::Primitive primitive;
        const auto write = [&](const char* name, const auto& values, int type) {
            if (!values.empty()) primitive.attributes[name] = Accessor(values, type);
        };
        write("POSITION", mesh.positions, TINYGLTF_TYPE_VEC3);
        // glTF requires the bounds of positions. They are computed after the mirroring, so an X of
        // 1..3 is written as -3..-1. `back()` is the accessor of the positions only as long as
        // this stands right after their write, and Node calls Mesh only when there are positions.
        const auto [min, max] = mesh.ComputeBounds();
        _file.accessors.back().minValues = {min.x, min.y, min.z};
        _file.accessors.back().maxValues = {max.x, max.y, max.z};
        write("NORMAL", mesh.normals, TINYGLTF_TYPE_VEC3);
        write("TEXCOORD_0", mesh.uvs, TINYGLTF_TYPE_VEC2);
        write("TEXCOORD_1", mesh.uvs2, TINYGLTF_TYPE_VEC2);
        write("COLOR_0", colors, TINYGLTF_TYPE_VEC4);
        write("_OCCLUSION", mesh.occlusion, TINYGLTF_TYPE_SCALAR);
        write("_LIGHT", mesh.bakedLight, TINYGLTF_TYPE_VEC4);
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = Indices(mesh.indices, mesh.positions.size());
        primitive.material = Material(node);
        if (!node.distantIndices.empty()) {
            // Indexes the same vertices as the full mesh. The accessor's number travels in the
            // extras, where the reader looks for it under this key.
            const tinygltf::Value accessor(Indices(node.distantIndices, mesh.positions.size()));
            primitive.extras = tinygltf::Value(tinygltf::Value::Object{{"distantIndices", accessor}});
        }
        _file.meshes.emplace_back().primitives = {primitive};
        return static_cast<int>(_file.meshes.size()) - 1;
    }

    int Node(const ModelData& from) {
        tinygltf::Node node;
        node.name = from.name;
        node.translation = {-from.position.x, from.position.y, from.position.z};
        // Mirrored as in the reader's Pose, with w last as glTF orders it.
        node.rotation = {from.rotation.x, -from.rotation.y, -from.rotation.z, from.rotation.w};
        node.scale = {from.scale.x, from.scale.y, from.scale.z};
        if (!from.mesh.indices.empty() && !from.mesh.positions.empty()) node.mesh = Mesh(from);
        for (const ModelData& child : from.children) node.children.push_back(Node(child));
        // Added after its children, whose indices it needs. A root with two leaves gets index 2,
        // behind 0 and 1.
        _file.nodes.push_back(node);
        return static_cast<int>(_file.nodes.size()) - 1;
    }

    tinygltf::Model _file;
    std::vector<unsigned char> _data;
};

} // namespace

std::string WriteGlb(const ModelData& model) {
    return Writer().Write(model);
}

} // namespace rz
