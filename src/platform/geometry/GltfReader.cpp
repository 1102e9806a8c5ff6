/*
 * Turns the bytes of a binary glTF into a tree of ModelData in the engine's axes. ReadGlb first
 * has CheckNesting look over the JSON, then lets the library parse the file, and hands the result
 * to a Reader. The Reader walks the scene from its roots through Node, which sets the pose with
 * Pose and fills the meshes with Primitive; numbers out of the buffers pass through Values, where
 * offsets, kinds and sizes are checked. Each failure is thrown as an Error, and ReadGlb puts the
 * model's name in front of it.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Error.h"
#include "platform/geometry/Gltf.h"
#include "platform/json/Json.h"

namespace rz {
namespace {

// Also bounds the recursion of Node. A root has depth 0, so 65 levels are read and a node on the
// 66th throws.
constexpr int MaxDepth = 64;
// Nodes may share a mesh, so a small file could otherwise ask for any amount of memory.
constexpr size_t MaxNumbers = 64'000'000;

// The library marks an absent reference with -1, so a missing buffer view ends here as well as an
// index past the end. The result refers into `list` and lives no longer than it.
template <class T>
const T& Item(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw Error("there is no {} {}", what, index);
    return list[index];
}

template <class T>
T Load(const void* bytes) {
    T value;
    // A copy, because the bytes may lie at an address that is not aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A double holds every 32-bit index exactly, which a float does not beyond 16,777,216. Normalized
// integers map their full range to 0..1, so the byte 51 becomes 0.2. The signed types throw.
double Number(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes) / (normalized ? 65535.0 : 1);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (normalized ? 255.0 : 1);
        default: throw Error("component type {} is not supported", type);
    }
}

// glTF keeps colours linear, while Color here holds them encoded with a gamma of 2.2: 0.5 becomes
// about 0.73. Alpha is no light and stays as it is. ToLinear in the writer is the inverse, so the
// two must change together.
Color FromLinear(Vector4 c) {
    const auto encode = [](float value) { return std::pow(Clamp01(value), 1 / 2.2f); };
    return {encode(c.r), encode(c.g), encode(c.b), c.a};
}

Vector3 Mirrored(Vector4 v) {
    return {-v.x, v.y, v.z};
}

class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : _file(file), _visited(file.nodes.size()) {}

    ModelData Root() {
        ModelData root;
        // A file that names no default scene has -1 there and gets its first scene.
        for (const int node : Item(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes) {
            root.children.push_back(Node(node, 0));
        }
        // A single root is handed out itself; otherwise an unnamed node holds the roots, or
        // nothing when the scene is empty.
        if (root.children.size() == 1) return std::move(root.children[0]);
        return root;
    }

private:
    // Missing components read as (0, 0, 0, 1).
    template <class T, class Convert>
    std::vector<T> Values(int index, Convert convert) {
        const auto& accessor = Item(_file.accessors, index, "accessor");
        const auto& view = Item(_file.bufferViews, accessor.bufferView, "buffer view");
        const auto& data = Item(_file.buffers, view.buffer, "buffer").data;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        // The library answers -1 for a component type, a shape or a stride that it cannot make
        // sense of, and matrices have more than the four components that fit into `value`.
        if (accessor.sparse.isSparse || size < 1 || width < 1 || width > 4 || stride < 1) {
            throw Error("accessor {} is of a kind that is not supported", index);
        }
        // Must come before the range check, where `count - 1` would wrap for zero.
        if (accessor.count == 0) return {};
        // Each term is first held against the buffer's size alone, so that a huge offset cannot
        // wrap the sum after it. The last element counts only with its own size, not a full
        // stride, since interleaved data may end right behind it.
        if (std::max({accessor.count, accessor.byteOffset, view.byteOffset}) > data.size() ||
            view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + size * width > data.size()) {
            throw Error("accessor {} reaches past its buffer", index);
        }
        // Counted over the whole file and before the memory is taken. A list of 1,000,000
        // positions adds 3,000,000, so it can be read 21 times and the 22nd throws.
        _numbers += accessor.count * width;
        if (_numbers > MaxNumbers) throw Error("it is too large");

        std::vector<T> values(accessor.count);
        const unsigned char* first = data.data() + view.byteOffset + accessor.byteOffset;
        for (size_t i = 0; i < accessor.count; ++i) {
            glm::dvec4 value(0, 0, 0, 1);
            for (int axis = 0; axis < width; ++axis) {
                value[axis] = Number(first + i * stride + axis * size, accessor.componentType, accessor.normalized);
                if (!std::isfinite(value[axis])) throw Error("accessor {} holds a value that is no number", index);
            }
            values[i] = convert(value);
        }
        return values;
    }

    std::vector<std::uint32_t> Indices(int accessor, size_t vertices) {
        return Values<std::uint32_t>(accessor, [&](glm::dvec4 value) {
            // Checked here once, so that later code may use the indices on the vertex lists
            // directly.
            if (value.x < 0 || value.x >= vertices) throw Error("a triangle names a vertex that is not there");
            return static_cast<std::uint32_t>(value.x);
        });
    }

    // Mirroring X turns each triangle inside out; swapping two corners turns it back, so (0, 1, 2)
    // becomes (0, 2, 1).
    static void TurnTriangles(std::vector<std::uint32_t>& indices) {
        if (indices.size() % 3) throw Error("a triangle lacks a corner");
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }

    void Primitive(const tinygltf::Primitive& primitive, ModelData& node) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("{} is not made of triangles", node.name);
        MeshData& mesh = node.mesh;
        const auto read = [&]<class T>(const char* name, std::vector<T>& list, auto convert) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return;
            list = Values<T>(found->second, convert);
            if (list.size() != mesh.positions.size()) throw Error("{} of {} has the wrong length", name, node.name);
        };
        // Positions come first, because each later list is compared with their count. An attribute
        // that the file lacks leaves its list empty, which MeshData allows.
        read("POSITION", mesh.positions, Mirrored);
        read("NORMAL", mesh.normals, Mirrored);
        read("TEXCOORD_0", mesh.uvs, [](Vector4 v) { return Vector2(v); });
        read("TEXCOORD_1", mesh.uvs2, [](Vector4 v) { return Vector2(v); });
        read("COLOR_0", mesh.colors, FromLinear);
        read("_OCCLUSION", mesh.occlusion, [](Vector4 v) { return v.x; });
        read("_LIGHT", mesh.bakedLight, [](Vector4 v) { return v; });

        if (primitive.indices >= 0) {
            mesh.indices = Indices(primitive.indices, mesh.positions.size());
        } else {
            // Without indices, each three vertices in a row form a triangle, so the list becomes
            // 0, 1, 2 and so on.
            mesh.indices.resize(mesh.positions.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0u);
        }
        if (primitive.extras.Has("distantIndices")) {
            const int accessor = primitive.extras.Get("distantIndices").GetNumberAsInt();
            // Checked against the same vertices as the full mesh, which the distant triangles
            // share.
            node.distantIndices = Indices(accessor, mesh.positions.size());
        }
        TurnTriangles(mesh.indices);
        TurnTriangles(node.distantIndices);

        // The node then keeps the defaults of ModelData.
        if (primitive.material < 0) return;
        const auto& material = Item(_file.materials, primitive.material, "material");
        const auto& factors = material.pbrMetallicRoughness;
        node.material = material.name;
        if (const auto& c = factors.baseColorFactor; c.size() == 4) node.color = FromLinear({c[0], c[1], c[2], c[3]});
        node.metallic = Clamp01(factors.metallicFactor);
        node.roughness = Clamp01(factors.roughnessFactor);
    }

    static void Pose(const tinygltf::Node& from, ModelData& node) {
        if (const auto& t = from.translation; t.size() == 3) node.position = Vector3(t[0], t[1], t[2]);
        // glTF stores x, y, z, w, while the constructor takes w first.
        if (const auto& r = from.rotation; r.size() == 4) node.rotation = Quaternion(r[3], r[0], r[1], r[2]);
        if (const auto& s = from.scale; s.size() == 3) node.scale = Vector3(s[0], s[1], s[2]);
        if (const auto& m = from.matrix; m.size() == 16) {
            // The matrix is stored by columns: three axes with a fourth number after each, then
            // the position from element 12.
            const glm::mat3 axes(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
            node.position = Vector3(m[12], m[13], m[14]);
            node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
            // Lengths are never negative, so a mirroring matrix shows only in its determinant. The
            // mirroring goes into X, because the rotation is built from the Y and Z axes and
            // leaves those two as they are.
            if (glm::determinant(axes) < 0) node.scale.x *= -1;
            node.rotation = LookRotation(axes[2], axes[1]);
        }
        node.position.x *= -1;
        // Under a mirrored X a rotation keeps its part about X and reverses those about Y and Z.
        // The scale needs no change.
        node.rotation = Quaternion(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z);
        // A NaN or an infinity in any of the three spreads into this sum, so one test covers them.
        if (!IsFinite(node.position + node.rotation * node.scale)) throw Error("{} has no sound pose", node.name);
    }

    ModelData Node(int index, int depth) {
        const auto& from = Item(_file.nodes, index, "node");
        // A node reached a second time has two parents or lies on a cycle. Item has already
        // checked the index that `_visited` is read with.
        if (_visited[index] || depth > MaxDepth) throw Error("its nodes are not a tree, or nest too deeply");
        _visited[index] = true;
        ModelData node{.name = from.name};
        Pose(from, node);
        if (from.mesh >= 0) {
            const auto& primitives = Item(_file.meshes, from.mesh, "mesh").primitives;
            for (size_t i = 0; i < primitives.size(); ++i) {
                // A node holds one mesh with one material, so further primitives become children:
                // the second of "Car" is named "Car.1". They come before the node's own children.
                if (i > 0) node.children.push_back({.name = fmt::format("{}.{}", node.name, i)});
                Primitive(primitives[i], i > 0 ? node.children.back() : node);
            }
        }
        for (const int child : from.children) node.children.push_back(Node(child, depth + 1));
        return node;
    }

    const tinygltf::Model& _file;
    std::vector<bool> _visited;
    size_t _numbers = 0;
};

// The library follows nesting without a limit, and our own parser does not.
void CheckNesting(std::string_view bytes) {
    // Twelve bytes of file header, then the length and the type of the first chunk, which is the
    // JSON. Its length stands at byte 12.
    constexpr size_t header = 20;
    if (bytes.size() < header || !bytes.starts_with("glTF")) throw Error("it is not binary glTF");
    // Parsed only for the Error it may throw; the result is dropped. A length past the end is cut
    // short by substr.
    Json::Parse(bytes.substr(header, Load<std::uint32_t>(bytes.data() + 12)));
}

} // namespace

ModelData ReadGlb(std::string_view bytes, std::string_view name) {
    try {
        CheckNesting(bytes);
        tinygltf::TinyGLTF loader;
        // Reports success without decoding, since nothing here uses the pictures.
        loader.SetImageLoader([](auto...) { return true; }, nullptr);
        // A model may not name other files.
        loader.SetFsCallbacks({});
        tinygltf::Model file;
        std::string error;
        std::string warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!loader.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) throw Error("{}", error);
        // The Reader only refers to `file`, but the ModelData it returns owns all its lists.
        return Reader(file).Root();
    } catch (const std::exception& exception) {
        throw Error("{}: {}", name, exception.what());
    }
}

} // namespace rz
