#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace rz::content {

// A closed outline runs anticlockwise (x right, y up) and does not repeat its first point.
using Outline = std::vector<Vector2>;
using Polyline = std::vector<Vector3>;

enum class Ends { Open, Closed };

template <class Point>
struct Knot {
    Point point;
    bool sharp = false;
};

// A smooth curve through the knots, with `steps` segments from each to the next.
Outline Spline(const std::vector<Knot<Vector2>>& knots, int steps, Ends ends = Ends::Open);
Polyline Spline(const std::vector<Knot<Vector3>>& knots, int steps, Ends ends = Ends::Open);

// One point of an open spline, a share `t` of the way from a knot to the next.
Vector2 SplineAt(const std::vector<Knot<Vector2>>& knots, size_t knot, float t);

// With points added, so that no segment is longer than `longest`.
Outline Divided(const Outline& line, float longest, Ends ends = Ends::Open);

// Rounds each corner off, from `reach` before it to `reach` after it, or as far as its sides allow.
Outline Filleted(const Outline& corners, float reach, int steps, Ends ends = Ends::Open);
Polyline Filleted(const Polyline& corners, float reach, int steps, Ends ends = Ends::Open);

// Drops the points that lie within `tolerance` of the line that is left.
Polyline Thinned(const Polyline& line, float tolerance);

// Anticlockwise from +x, with both ends.
Outline Arc(Vector2 center, float radius, float fromAngle, float toAngle, int segments);
Outline Ellipse(Vector2 radii, int segments);
inline Outline Circle(float radius, int segments) {
    return Ellipse(Vector2(radius), segments);
}
Outline RoundedRectangle(Vector2 size, float radius, int steps = 3);

// A closed outline with every side moved inwards, or outwards by a negative distance.
Outline Inset(const Outline& outline, float distance);
// Positive for an anticlockwise outline.
float Area(const Outline& outline);
Outline Anticlockwise(Outline outline);
// Negative inside the closed outline.
float SignedDistance(const Outline& outline, Vector2 point);

// A smooth y(x) through knots of rising x, which never overshoots them and is level beyond the ends.
class Graph {
public:
    Graph(float constant = 0) : _knots{{{0, constant}}} {}
    explicit Graph(std::vector<Knot<Vector2>> knots) : _knots(std::move(knots)) {}

    float operator()(float x) const;
    const std::vector<Knot<Vector2>>& Knots() const { return _knots; }

private:
    float Slope(size_t knot, size_t span) const;

    std::vector<Knot<Vector2>> _knots;
};

} // namespace rz::content
