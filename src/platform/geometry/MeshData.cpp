/*
 * Computes bounds and normals of a triangle mesh, transforms it and joins meshes together. The
 * operations keep the rule that an optional list is either empty or as long as the positions;
 * Append relies on Join for that.
 */
#include "platform/geometry/MeshData.h"

namespace rz {
namespace {

// Fills whichever side lacks the list. With 2 vertices that have no colours and 3 that do, the
// result is 2 neutral colours and then the 3. When both lack it, the list stays empty.
template <class T>
void Join(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount, T neutral) {
    if (to.empty() && from.empty()) return;
    to.resize(toCount, neutral);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, neutral);
}

} // namespace

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vector3& position : positions) bounds.Add(position);
    return bounds;
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vector3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = positions[indices[i]];
        const Vector3 normal = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives large triangles more weight.
        for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += normal;
    }
    for (Vector3& normal : normals) normal = Normalized(normal);
}

void MeshData::Transform(const Matrix4& matrix) {
    // The cofactors turn normals as the inverse transpose does, and exist for a flattening matrix too.
    const glm::mat3 m(matrix);
    const bool mirrored = glm::determinant(m) < 0;
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    for (Vector3& position : positions) position = TransformPoint(matrix, position);
    // The cofactors equal the inverse transpose times the determinant, so a mirroring matrix would
    // also reverse the normals; negating them first cancels that. For a scale of (-1, 1, 1), up
    // stays up.
    for (Vector3& normal : normals) normal = Normalized(cofactors * (mirrored ? -normal : normal));
    for (size_t i = 0; mirrored && i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::Append(const MeshData& other) {
    // Both counts are taken before the first Join lengthens `positions`. They also shift the
    // indices: behind 4 vertices, index 0 becomes 4.
    const size_t count = positions.size();
    const size_t added = other.positions.size();
    Join(positions, count, other.positions, added, Vector3(0));
    Join(normals, count, other.normals, added, Axis::Up);
    Join(uvs, count, other.uvs, added, Vector2(0));
    Join(uvs2, count, other.uvs2, added, Vector2(0));
    Join(colors, count, other.colors, added, Colors::White);
    Join(occlusion, count, other.occlusion, added, 1.0f);
    Join(bakedLight, count, other.bakedLight, added, NoBakedLight);
    for (const std::uint32_t index : other.indices) indices.push_back(static_cast<std::uint32_t>(count + index));
}

void MeshData::Append(MeshData other, const Matrix4& matrix) {
    other.Transform(matrix);
    Append(other);
}

} // namespace rz
