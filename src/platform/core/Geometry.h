/*
 * Small shapes for ray hits, overlap tests and screen or layout areas, built on the vectors of
 * Math.h. They are plain values without shared state. Bounds grows by Add from an inside-out empty
 * state, which its other methods have to respect.
 */
#pragma once

#include <limits>
#include <optional>

#include "platform/core/Math.h"

namespace rz {

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal = Axis::Up;
    Vector3 point;

    // Positive on the side that the normal points to.
    float Distance(Vector3 to) const { return glm::dot(normal, to - point); }

    // The distance along the ray, or none when it runs parallel or away.
    std::optional<float> Intersect(const Ray& ray) const {
        const float approach = glm::dot(normal, ray.direction);
        // Nearly parallel: dividing by this would give a huge or infinite distance.
        if (glm::abs(approach) < 1e-8f) return {};
        // From a height of 2 straight down onto a level plane at 0: -2 / -1 = 2. The unit is the
        // length of the ray's direction, as in Ray::At.
        const float distance = -Distance(ray.origin) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

// An axis-aligned box, empty until something is added.
struct Bounds {
    // The ends start inside out, so the first point added replaces both, and adding an empty box
    // changes nothing.
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return Empty() ? Vector3(0) : max - min; }

    void Add(Vector3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    Bounds Transformed(const Matrix4& matrix) const {
        if (Empty()) return {};
        const Vector3 half = Size() * 0.5f;
        const Vector3 center = TransformPoint(matrix, Center());
        // Absolute values give the furthest reach along each world axis whatever the signs. A unit
        // cube turned 45 degrees about Y reaches 0.707 along X and Z instead of 0.5.
        const Vector3 reach = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                              glm::abs(Vector3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

struct Rect {
    Vector2 position;
    Vector2 size;

    Vector2 End() const { return position + size; }
    Vector2 Center() const { return position + size * 0.5f; }
    // The far edges are outside, so a point on the border of two adjoining rectangles belongs to
    // one of them.
    bool Contains(Vector2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < End().x && point.y < End().y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace rz
