/*
 * Brings the surfaces of the targets into a decal's unit box, clips their triangles to it and
 * gathers them in one buffer of welded vertices. BuildDecalForObject appends to that buffer for
 * each target and adds texture coordinates for its new vertices only. Push has to wait until the
 * last target is in, since welding compares unpushed positions. CreateMesh hands out the result
 * and empties the buffer and the weld table, while the triangle indices stay for later
 * projections.
 */
#include "garage/decals/projection/DecalBuilder.h"

#include <algorithm>

#include "garage/decals/projection/Decal.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

constexpr Bounds unitBox{Vector3(-0.5f), Vector3(0.5f)};
constexpr Plane boxFaces[] = {
    {{1, 0, 0}, {0.5f, 0, 0}},   {{-1, 0, 0}, {-0.5f, 0, 0}}, {{0, 1, 0}, {0, 0.5f, 0}},
    {{0, -1, 0}, {0, -0.5f, 0}}, {{0, 0, 1}, {0, 0, 0.5f}},   {{0, 0, -1}, {0, 0, -0.5f}},
};

// A coarser weld would move the corners of a long decal into the body, or off it.
constexpr float weldStep = 2e-5f;
// The two sides of a crease keep their own normals.
constexpr float sameNormal = 0.98f;
constexpr std::uint32_t freeSlot = ~0u;
constexpr size_t leastSlots = 1024;

// A coordinate of -0.5 falls in cell 0 and one of 0.5 in cell 50000. Two points closer than a step
// can still land in neighbouring cells, and then they are not welded.
glm::ivec3 CellOf(Vector3 position) {
    // The box's corner is the origin, so that truncating is rounding.
    return glm::ivec3((position + 0.5f) / weldStep + 0.5f);
}

} // namespace

// With a sprite of 200 by 100 pixels, a width changed from 1 to 3 sets the height to 1.5, and a
// height changed alone to 2 sets the width to 4. If both changed, the width decides. Without
// `pixels` the scale stays as it is.
void DecalBuilder::Rescale(Decal& decal) {
    SceneObject& projector = decal.Object();
    Vector3 scale = projector.LocalScale();
    if (const std::optional<Rect>& pixels = decal.sprite.pixels) {
        const float ratio = pixels->size.x / pixels->size.y;
        if (decal.oldScale.x != scale.x) {
            scale.y = scale.x / ratio;
        } else if (decal.oldScale.y != scale.y) {
            scale.x = scale.y * ratio;
        }
        if (scale != projector.LocalScale()) projector.SetLocalScale(scale);
    }
    // Read after SetLocalScale, so that it includes the corrected proportions; BuildDecalForObject
    // projects with this matrix.
    decal.oldMatrix = projector.WorldMatrix();
    decal.oldScale = scale;
}

const TriangleIndex& DecalBuilder::IndexOf(const std::shared_ptr<const Mesh>& mesh) {
    const auto known = _indices.find(mesh.get());
    // The key is a bare address, which a new mesh can get once the old one is gone, so a match
    // counts only while the weak pointer is alive. The revision catches a mesh whose data changed
    // in place.
    if (known != _indices.end() && !known->second.mesh.expired() && known->second.revision == mesh->Revision()) {
        return known->second.triangles;
    }
    std::erase_if(_indices, [](const auto& entry) { return entry.second.mesh.expired(); });
    return (_indices[mesh.get()] = {mesh, mesh->Revision(), TriangleIndex(mesh->Data())}).triangles;
}

void DecalBuilder::BuildDecalForObject(Decal& decal, const SceneObject& affectedObject) {
    Rescale(decal);
    const Ref<MeshRenderer> target = affectedObject.GetComponent<MeshRenderer>();
    if (!target || !target->mesh || !decal.sprite.pixels) return;
    const Matrix4 toBox = glm::inverse(decal.oldMatrix) * affectedObject.WorldMatrix();
    const float determinant = glm::determinant(glm::mat3(toBox));
    // A determinant that is zero, subnormal, infinite or NaN leaves no usable inverse for the
    // steps below.
    if (!std::isnormal(determinant) || !IsFinite(Vector3(toBox[3]))) return;

    // Angles are taken on the target, since the box is stretched and would distort them.
    const glm::mat3 fromBox = glm::inverse(glm::mat3(toBox));
    // The inverse transpose of `toBox` keeps normals perpendicular to their surface when the box
    // is scaled unevenly.
    const glm::mat3 turn = glm::transpose(fromBox);
    const Vector3 toProjector = -glm::normalize(fromBox[2]);
    // The cosine is the threshold for `facing`: a `maxAngle` of 60 gives 0.5, so a normal whose
    // dot product with `toProjector` is 0.4 gets -0.1 and is cut away.
    const float leastFacing = glm::cos(glm::radians(decal.maxAngle));
    const MeshData& mesh = target->mesh->Data();
    const auto corner = [&](std::uint32_t index) {
        return DecalPolygon::Vertex{TransformPoint(toBox, mesh.positions[index]), turn * mesh.normals[index],
                                    mesh.occlusion.empty() ? 1 : mesh.occlusion[index],
                                    glm::dot(mesh.normals[index], toProjector) - leastFacing};
    };

    const size_t start = _buffer.positions.size();
    _candidates.clear();
    IndexOf(target->mesh).Find(toBox, unitBox, _candidates);
    for (const std::uint32_t triangle : _candidates) {
        std::uint32_t a = mesh.indices[triangle * 3], b = mesh.indices[triangle * 3 + 1];
        const std::uint32_t c = mesh.indices[triangle * 3 + 2];
        const Vector3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        // Skips faces that are edge-on or look away. The tolerance is scaled by the face's length,
        // so the size of a triangle doesn't matter, and one without area is dropped as 0 <= 0.
        if (glm::dot(face, toProjector) <= 1e-5f * glm::length(face)) continue;
        // A mirroring transform reverses the winding; swapping two corners turns it back.
        if (determinant < 0) std::swap(a, b);

        DecalPolygon polygon(corner(a), corner(b), corner(c));
        const auto keepsSome = [&](const Plane& plane) { return polygon.ClipPolygon(plane); };
        // Cutting along the blended normal ends a decal in a smooth line where the body rolls away.
        if (std::ranges::all_of(boxFaces, keepsSome) && polygon.ClipTurnedAway()) AddPolygon(polygon);
    }
    GenerateTexCoords(start, *decal.sprite.pixels);
}

// Splits the polygon into a fan around its first corner: five corners give 0-1-2, 0-2-3 and 0-3-4.
// A triangle is left out when welding has made two of its corners the same vertex.
void DecalBuilder::AddPolygon(const DecalPolygon& poly) {
    const std::uint32_t first = AddVertex(poly[0]);
    std::uint32_t last = AddVertex(poly[1]);
    for (int i = 2; i < poly.Count(); ++i) {
        const std::uint32_t next = AddVertex(poly[i]);
        if (first != last && last != next && next != first) {
            _buffer.indices.insert(_buffer.indices.end(), {first, last, next});
        }
        last = next;
    }
}

std::uint32_t DecalBuilder::AddVertex(const DecalPolygon::Vertex& vertex) {
    // Keeps the table at most half full, so that the search in FindVertex ends at a free slot. It
    // has to happen before FindVertex, whose reference into `_welds` would not survive the growth.
    if (_buffer.positions.size() * 2 >= _welds.size()) GrowWelds();
    const Vector3 normal = Normalized(vertex.normal);
    std::uint32_t& slot = FindVertex(vertex.position, normal);
    if (slot != freeSlot) {
        // A welded vertex keeps its first position and occlusion; only its normal is blended.
        _buffer.normals[slot] = Normalized(_buffer.normals[slot] + normal);
        return slot;
    }
    _buffer.positions.push_back(vertex.position);
    _buffer.normals.push_back(normal);
    _buffer.occlusion.push_back(vertex.occlusion);
    return slot = _buffer.positions.size() - 1;
}

std::uint32_t& DecalBuilder::FindVertex(Vector3 position, Vector3 normal) {
    const glm::ivec3 cell = CellOf(position);
    const glm::uvec3 mixed = glm::uvec3(cell) * glm::uvec3(0x8DA6B343, 0xD8163841, 0xCB1AB31F);
    // Masking works because the table's size is a power of two, 1024 and then 4096. The hash
    // leaves out the normal, so the two sides of a crease share one probe sequence and are told
    // apart by the comparison below.
    for (size_t place = (mixed.x + mixed.y + mixed.z) >> 10;; ++place) {
        std::uint32_t& slot = _welds[place & (_welds.size() - 1)];
        if (slot == freeSlot) return slot;
        if (CellOf(_buffer.positions[slot]) == cell && glm::dot(_buffer.normals[slot], normal) > sameNormal)
            return slot;
    }
}

// A vertex's place depends on the table's size, so all are entered again. An empty table starts at
// `leastSlots`.
void DecalBuilder::GrowWelds() {
    _welds.assign(std::max(leastSlots, _welds.size() * 4), freeSlot);
    for (size_t i = 0; i < _buffer.positions.size(); ++i) FindVertex(_buffer.positions[i], _buffer.normals[i]) = i;
}

// Y is flipped. In a region at (10, 20) of size 200 by 100, the point (0.25, 0.25) maps to (160,
// 45).
void DecalBuilder::GenerateTexCoords(size_t start, const Rect& region) {
    for (size_t i = start; i < _buffer.positions.size(); ++i) {
        const Vector3 position = _buffer.positions[i];
        _buffer.uvs.push_back(region.position +
                              region.size * Vector2(Clamp01(0.5f + position.x), Clamp01(0.5f - position.y)));
    }
}

void DecalBuilder::Push(float distance) {
    for (size_t i = 0; i < _buffer.positions.size(); ++i) _buffer.positions[i] += _buffer.normals[i] * distance;
}

std::optional<MeshData> DecalBuilder::CreateMesh() {
    std::optional<MeshData> mesh;
    if (!_buffer.indices.empty()) mesh = _buffer;
    _buffer.positions.clear();
    _buffer.normals.clear();
    _buffer.uvs.clear();
    _buffer.occlusion.clear();
    _buffer.indices.clear();
    _welds.clear();
    return mesh;
}

} // namespace rz
