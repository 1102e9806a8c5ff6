/*
 * Keeps local poses and derives world poses from them on demand. A setter raises the local version
 * and marks the object and all under it stale; the next read of the world matrix recomputes it,
 * refreshing stale ancestors first. Reads of rotation, scale and version go through WorldMatrix
 * for that reason.
 */
#include "platform/scene/SceneObject.h"

namespace rz {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    LocalPoseChanged();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    LocalPoseChanged();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    LocalPoseChanged();
}

Quaternion SceneObject::Rotation() const {
    // Called for its effect: it brings _worldRotation up to date.
    WorldMatrix();
    return _worldRotation;
}

Vector3 SceneObject::WorldScale() const {
    const Matrix4& world = WorldMatrix();
    // Projecting each column on its axis keeps the sign: a scale of -2 gives -2, where the
    // column's length would give 2.
    return {glm::dot(Vector3(world[0]), Right()), glm::dot(Vector3(world[1]), Up()),
            glm::dot(Vector3(world[2]), Forward())};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::PointToLocal(Vector3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has no inside to speak of.
    if (glm::determinant(axes) == 0) return {};
    // For an object at x = 10 with scale 2 and no rotation, the point x = 14 becomes (14 - 10) / 2
    // = 2.
    return glm::inverse(axes) * (point - Position());
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (_worldPoseStale) {
        // This refreshes the parent first, which the next line relies on when it reads the
        // parent's _worldRotation directly.
        _worldMatrix = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
        _worldPoseStale = false;
        // Counts recomputations, not changes: three moves between two reads raise it once.
        ++_poseVersion;
    }
    return _worldMatrix;
}

unsigned SceneObject::PoseVersion() const {
    WorldMatrix();
    return _poseVersion;
}

void SceneObject::LocalPoseChanged() {
    ++_localPoseVersion;
    InvalidateWorldPose();
}

// Whatever is under a stale object is stale already.
void SceneObject::InvalidateWorldPose() {
    // This holds because WorldMatrix refreshes the ancestors before the object, and Adopt marks
    // what it takes in as stale.
    if (_worldPoseStale) return;
    _worldPoseStale = true;
    for (const auto& child : _children) child->InvalidateWorldPose();
}

} // namespace rz
