/*
 * Scalar, vector and rotation helpers over glm, with angles in degrees at the interface and
 * radians inside. The functions keep no state. Normalized, AngleAxis and Repeat carry most of the
 * others, so their handling of zero vectors and rounding decides what the rest do at the edges.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace rz {
namespace {

// Crosses with Up unless the direction is close to vertical, where that product would shrink
// towards zero.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

} // namespace

float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
    const float rest = value - std::floor(value / length) * length;
    // For a tiny negative value, rounding can make the rest equal to the length itself, which is
    // folded back to 0.
    return rest < length && rest > 0 ? rest : 0;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for 0 keeps a negative step from dividing by zero when both points are equal.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 gives 20; from 10 to 350 gives 340, which becomes -20. Half a turn stays
    // +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vector3(0);
}

float Angle(Vector3 a, Vector3 b) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where acos loses
    // precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quaternion Euler(Vector3 angles) {
    // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
    return AngleAxis(angles.y, Axis::Up) * AngleAxis(angles.x, Axis::Right) * AngleAxis(angles.z, Axis::Forward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis, which is the cosine of the pitch. Near 0
    // the yaw can no longer be read from that axis.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    if (level < 1e-5) {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
        // The whole turn has gone into yaw, so roll must be 0 or it would count twice.
        radians.z = 0;
    }
    // Rounding noise must not turn 0 into 359.99999.
    const auto wrap = [](double angle) { return std::abs(angle) < 1e-4 ? 0 : Repeat(static_cast<float>(angle), 360); };
    const glm::dvec3 angles = glm::degrees(radians);
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(angle), Normalized(axis)));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    const Vector3 side = glm::cross(Normalized(up), z);
    // When forward runs along up, the cross product vanishes and any sideways axis will do.
    const Vector3 x = glm::length(side) > 1e-5f ? glm::normalize(side) : AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = glm::cross(Normalized(from), Normalized(to));
    // Opposite vectors have no cross product although the turn is 180 degrees, so any
    // perpendicular axis serves.
    return AngleAxis(Angle(from, to), glm::length(axis) > 1e-6f ? axis : AnyPerpendicular(Normalized(from)));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of w picks the
    // shorter way, so the result is within 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace rz
