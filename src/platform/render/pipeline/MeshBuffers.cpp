/*
 * Packs meshes into one compact vertex format, uploads them and draws them or reads them back.
 * Append can be called many times on one PackedMesh, each call moving its mesh by a matrix and
 * shifting its indices past the vertices already there. Upload puts the full and the distant
 * triangles one after the other in a single index buffer, and Draw and ReadTriangles pick one of
 * the two by count and byte offset.
 */
#include "platform/render/pipeline/MeshBuffers.h"

#include <cmath>

#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

// Clamps to -1..1 and then drops the fraction: 0.5 becomes 16383, and anything above 1 becomes
// 32767.
std::int16_t Short(float value) {
    return static_cast<std::int16_t>((Clamp01(value * 0.5f + 0.5f) * 2 - 1) * 32767);
}

// Shifts the new indices by `base`, and with `turn` swaps two corners of each triangle to reverse
// its winding: 0, 1, 2 at base 10 becomes 10, 12, 11.
void AppendTriangles(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from, size_t base, bool turn) {
    const size_t start = to.size();
    to.insert(to.end(), from.begin(), from.end());
    for (size_t i = start; i < to.size(); ++i) to[i] += base;
    for (size_t i = start; turn && i + 2 < to.size(); i += 3) std::swap(to[i + 1], to[i + 2]);
}

} // namespace

// A negative determinant means that the matrix turns the winding of triangles round, as a scale of
// (-1, 1, 1) does.
bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

// The cofactors are the inverse transpose times the determinant, got without a division, so a
// matrix that flattens does no harm. A scale of (2, 1, 1) takes the normal (1, 1, 0) to (1, 2, 0),
// still square to the stretched surface. The determinant's sign has to be taken out again, or a
// mirrored mesh would have its normals pointing inwards.
glm::mat3 NormalMatrix(const Matrix4& matrix) {
    const glm::mat3 m(matrix);
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return Mirrors(matrix) ? -cofactors : cofactors;
}

void PackedMesh::Append(const MeshData& mesh, const std::vector<std::uint32_t>& distant, const Matrix4& matrix) {
    const size_t base = vertices.size();
    const glm::mat3 turn = NormalMatrix(matrix);
    vertices.resize(base + mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // An attribute that the mesh lacks gets a default; one that it has must be as long as the
        // positions.
        const Vector3 turned = mesh.normals.empty() ? Axis::Up : turn * mesh.normals[i];
        const float length = glm::length(turned);
        const Vector3 normal = length > 0 ? turned / length : Axis::Up;
        const Color color = mesh.colors.empty() ? Colors::White : mesh.colors[i];
        const float occlusion = mesh.occlusion.empty() ? 1 : mesh.occlusion[i];
        const Vector4 light = mesh.bakedLight.empty() ? MeshData::NoBakedLight : mesh.bakedLight[i];
        vertices[base + i] = {TransformPoint(matrix, mesh.positions[i]),
                              mesh.uvs.empty() ? Vector2(0) : mesh.uvs[i],
                              {Short(normal.x), Short(normal.y), Short(normal.z), Short(occlusion)},
                              {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                              {Byte(light.x), Byte(light.y), Byte(light.z), Byte(light.w)}};
    }
    AppendTriangles(indices, mesh.indices, base, Mirrors(matrix));
    // A mesh without a distant form adds its full triangles here, or it would vanish from a joined
    // mesh seen from afar.
    AppendTriangles(distantIndices, distant.empty() ? mesh.indices : distant, base, Mirrors(matrix));
}

void MeshBuffers::Upload(const PackedMesh& mesh) {
    using Vertex = PackedMesh::Vertex;
    // The names are made once, and later uploads refill the same buffers.
    if (!_layout) {
        _layout = GlObject(GlObject::Kind::VertexArray);
        _vertices = GlObject(GlObject::Kind::Buffer);
        _indices = GlObject(GlObject::Kind::Buffer);
    }
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Whatever is not a float is normalized, so the shader reads shorts as -1..1 and bytes as
        // 0..1.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_SHORT, offsetof(Vertex, normal));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, light));

    // Shared by all meshes, so that no two uploads have the same generation.
    static std::uint64_t uploads = 0;
    _generation = ++uploads;
    _vertexCount = static_cast<int>(mesh.vertices.size());
    _count = static_cast<int>(mesh.indices.size());
    // A distant list that saves nothing is not stored. With 900 full and 300 distant indices the
    // buffer holds 1200, and the distant ones start at byte 3600.
    _distantCount = mesh.distantIndices.size() < mesh.indices.size() ? static_cast<int>(mesh.distantIndices.size()) : 0;
    constexpr size_t bytes = sizeof(std::uint32_t);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, (_count + _distantCount) * bytes, nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, _count * bytes, mesh.indices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, _count * bytes, _distantCount * bytes, mesh.distantIndices.data());
}

void MeshBuffers::Draw(bool distant) const {
    distant = distant && _distantCount > 0;
    const int count = distant ? _distantCount : _count;
    const size_t offset = distant ? _count * sizeof(std::uint32_t) : 0;
    glBindVertexArray(_layout.Name());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    Service<Gpu>().CountDraw(count / 3);
}

void MeshBuffers::Draw(const GlObject& indices, int count) const {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    // The vertex array remembers its index buffer, so its own must be put back, or the next plain
    // Draw would read the borrowed list.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    Service<Gpu>().CountDraw(count / 3);
}

void MeshBuffers::ReadTriangles(bool distant, std::vector<std::uint32_t>& indices, std::vector<Plane>& planes) const {
    using Vertex = PackedMesh::Vertex;
    distant = distant && _distantCount > 0;
    const int count = distant ? _distantCount : _count;
    const size_t offset = distant ? _count * sizeof(std::uint32_t) : 0;
    indices.resize(count);
    // The copy target is used because binding an index buffer as such would change whichever
    // vertex array is bound.
    glBindBuffer(GL_COPY_READ_BUFFER, _indices.Name());
    const auto* from = static_cast<const std::uint32_t*>(glMapBufferRange(
        GL_COPY_READ_BUFFER, static_cast<GLintptr>(offset), count * sizeof(std::uint32_t), GL_MAP_READ_BIT));
    std::copy(from, from + count, indices.begin());
    glUnmapBuffer(GL_COPY_READ_BUFFER);

    glBindBuffer(GL_COPY_READ_BUFFER, _vertices.Name());
    const auto* vertices = static_cast<const Vertex*>(
        glMapBufferRange(GL_COPY_READ_BUFFER, 0, _vertexCount * sizeof(Vertex), GL_MAP_READ_BIT));
    planes.resize(count / 3);
    for (int i = 0; i + 2 < count; i += 3) {
        const Vector3 a = vertices[indices[i]].position;
        // Points to the side from which the corners run counter-clockwise; its length is twice the
        // triangle's area.
        const Vector3 normal = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        const float length = glm::length(normal);
        Plane& plane = planes[i / 3];
        // Rounds each axis to a 127th: (0.6, 0.8, 0) is kept as (76, 102, 0).
        for (int axis = 0; axis < 3; ++axis)
            plane.normal[axis] = static_cast<std::int8_t>(length > 0 ? std::lround(normal[axis] / length * 127) : 0);
        // With the normal as it is kept, so that the plane still goes through the corner. One of no area shows
        // nothing from anywhere.
        plane.distance = length > 0 ? glm::dot(plane.Normal(), a) : 1e30f;
    }
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
}

} // namespace rz
