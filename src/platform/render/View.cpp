/*
 * Turns a View into the numbers for drawing it: its half height at a distance and its
 * world-to-clip matrix.
 */
#include "platform/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace rz {

float View::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize
                        : distance * glm::tan(glm::radians(fieldOfView / 2)) * glm::max(1.0f, minAspect / Aspect());
}

Matrix4 View::Matrix() const {
    const float height = orthographicSize;
    const float width = height * Aspect();
    Matrix4 projection = orthographic
                             ? glm::orthoLH_NO(-width, width, -height, height, nearClip, farClip)
                             : glm::perspectiveLH_NO(2 * glm::atan(HalfHeightAt(1)), Aspect(), nearClip, farClip);
    // Clip space spans 2, so a shift of 0.25 moves the picture a quarter of its width; flipping
    // afterwards keeps down as down.
    projection = Compose(Vector3(2 * shift.x, -2 * shift.y, 0)) * projection;
    if (flipped) projection = Compose({}, Quaternion(), Vector3(1, -1, 1)) * projection;
    return projection * Compose({}, Inverse(rotation)) * Compose(-position);
}

} // namespace rz
