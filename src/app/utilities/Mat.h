#pragma once

#include <span>
#include <string>

#include "platform/core/Math.h"

namespace rz::Mat {

// Halves go to the even digit.
float Round(float value, int digits);
int SaturatingAdd(int value, long long change);

// The zero vector for no points.
Vector3 CenterOfVectors(std::span<const Vector3> points);
Vector3 RandomVector3(float min, float max);
// "(1.235, 0, 12)".
std::string Print(Vector3 vector);

} // namespace rz::Mat
