#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Left-handed, +X right, +Y up, +Z forward, metres. Angles are degrees unless a name says otherwise.
// A triangle faces the way of cross(b - a, c - a), so it winds clockwise when seen from the front.
namespace rz {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float value);
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// The zero vector for one that is too short to have a direction.
Vector3 Normalized(Vector3 vector);
float Angle(Vector3 a, Vector3 b);
bool IsFinite(Vector3 vector);

// R = Ry * Rx * Rz.
Quaternion Euler(Vector3 angles);
Quaternion Euler(float x, float y, float z);
// Each angle is in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
float Angle(Quaternion a, Quaternion b);

Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3(1));

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}

inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return Vector3(matrix * Vector4(vector, 0));
}

} // namespace rz
