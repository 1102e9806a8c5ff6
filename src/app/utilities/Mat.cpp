/*
 * Small helpers for rounding, clamped sums and vectors.
 */
#include "app/utilities/Mat.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "platform/core/Random.h"

namespace rz::Mat {

float Round(float value, int digits) {
    const float power = std::pow(10.0f, static_cast<float>(digits));
    return std::nearbyint(value * power) / power;
}

int SaturatingAdd(int value, long long change) {
    // The sum is formed as a long long, so INT_MAX plus 1 gives INT_MAX instead of wrapping
    // around.
    return static_cast<int>(std::clamp<long long>(value + change, INT_MIN, INT_MAX));
}

Vector3 CenterOfVectors(std::span<const Vector3> points) {
    if (points.empty()) return {};
    return std::accumulate(points.begin(), points.end(), Vector3()) / static_cast<float>(points.size());
}

Vector3 RandomVector3(float min, float max) {
    return {Random::Range(min, max), Random::Range(min, max), Random::Range(min, max)};
}

std::string Print(Vector3 vector) {
    // Four significant digits; large values turn to an exponent, as 123456 to 1.235E+05.
    return fmt::format("({:.4G}, {:.4G}, {:.4G})", vector.x, vector.y, vector.z);
}

} // namespace rz::Mat
