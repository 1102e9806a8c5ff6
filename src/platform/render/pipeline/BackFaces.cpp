#include "platform/render/pipeline/BackFaces.h"

#include <algorithm>

#include "platform/gl/Gl.h"
#include "platform/render/Material.h"
#include "platform/render/pipeline/MeshBuffers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

// Fewer are not worth a list of their own.
constexpr int FewestTriangles = 256;
// The reach grows with the distance, as an eye that moves moves further against what is near.
constexpr float NearReach = 0.3f;
constexpr float ReachPerMetre = 0.03f;
// In an orthographic view, as a shadow map's, the turn in radians of the view against the mesh.
constexpr float OrthographicTurn = 0.05f;
constexpr float MostShown = 0.9f;
constexpr float WholeReach = 4;
// A few frames, so that what is drawn only every other frame does not read its triangles back each time.
constexpr std::uint64_t KeptFrames = 4;

} // namespace

BackFaces::BackFaces() = default;
BackFaces::~BackFaces() = default;

size_t BackFaces::KeyHash::operator()(const Key& key) const {
    const std::hash<const void*> hash;
    return ((hash(key.target) * 31 + hash(key.owner)) * 31 + hash(key.buffers)) * 2 + key.distant;
}

void BackFaces::Begin(const View& view, const void* target, bool farSides) {
    const std::uint64_t now = Time::FrameCount();
    _view = view;
    _target = target;
    _farSides = farSides;
    // What has not been drawn for a while gives its memory back.
    std::erase_if(_entries, [&](const auto& pair) { return pair.second.frame + KeptFrames < now; });
}

bool BackFaces::Draw(const DrawList::Item& item) {
    const MeshBuffers& buffers = *item.buffers;
    if (!item.material || item.material->twoSided || buffers.Triangles(item.distant) < FewestTriangles) return false;

    Entry& entry = _entries[{_target, item.owner, &buffers, item.distant}];
    entry.frame = Time::FrameCount();
    if (entry.generation != buffers.Generation()) entry = {.generation = buffers.Generation(), .frame = entry.frame};
    const Matrix4 toMesh = glm::inverse(item.matrix);
    const Vector3 eye = _view.orthographic ? Normalized(Vector3(toMesh * Vector4(-_view.Forward(), 0)))
                                           : TransformPoint(toMesh, _view.position);
    if (!Holds(entry, eye)) {
        if (entry.planes.empty()) buffers.ReadTriangles(item.distant, entry.indices, entry.planes);
        const Bounds box = item.bounds;
        const float distance = glm::distance(_view.position, glm::clamp(_view.position, box.min, box.max));
        // In the mesh's own measure.
        const float scale = std::max({glm::length(Vector3(item.matrix[0])), glm::length(Vector3(item.matrix[1])),
                                      glm::length(Vector3(item.matrix[2]))});
        const float far = (distance + glm::length(box.Size())) / scale;
        Refill(entry, eye, _view.orthographic ? OrthographicTurn : (NearReach + ReachPerMetre * distance) / scale, far);
    }
    if (entry.whole) return false;
    buffers.Draw(entry.shown, entry.count);
    return true;
}

bool BackFaces::Holds(const Entry& entry, Vector3 eye) const {
    if (entry.reach < 0) return false;
    return _view.orthographic ? glm::dot(eye, entry.eye) > glm::cos(entry.reach)
                              : glm::distance(eye, entry.eye) <= entry.reach;
}

void BackFaces::Refill(Entry& entry, Vector3 eye, float reach, float far) const {
    // How far the eye stands before a triangle's plane, or how far the way to it leans out of it.
    const auto before = [&](const MeshBuffers::Plane& plane) {
        const Vector3 normal = plane.Normal();
        return _view.orthographic ? glm::dot(normal, eye) : glm::dot(normal, eye) - plane.distance;
    };
    // The normals are kept to a 127th, which may move each by up to a 140th. A way that turns by an angle moves by
    // less than it.
    constexpr float Rounding = 1.0f / 140;
    const float margin = reach + Rounding * (_view.orthographic ? 1 : far);
    std::vector<std::uint32_t> shown;
    shown.reserve(entry.indices.size());
    for (size_t i = 0; i < entry.planes.size(); ++i) {
        const float side = before(entry.planes[i]);
        if (_farSides ? side > margin : side < -margin) continue;
        shown.insert(shown.end(), entry.indices.begin() + i * 3, entry.indices.begin() + i * 3 + 3);
    }
    entry.eye = eye;
    entry.reach = reach;
    // A mesh that faces the eye nearly whole, as the ground does, is drawn whole, and asks again only further on.
    entry.whole = shown.size() > entry.indices.size() * MostShown;
    if (entry.whole) {
        entry.reach *= WholeReach;
        entry.indices = {};
        entry.planes = {};
        entry.shown = {};
        return;
    }
    if (!entry.shown) entry.shown = GlObject(GlObject::Kind::Buffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, entry.shown.Name());
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(shown.size() * sizeof(std::uint32_t)), shown.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    entry.count = static_cast<int>(shown.size());
}

} // namespace rz
