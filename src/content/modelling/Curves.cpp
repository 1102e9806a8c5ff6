/*
 * Builds and measures curves held as plain lists of points. The templates in the unnamed namespace
 * serve 2D and 3D points alike, and the public functions pick the type. Splines and graphs both
 * end in Hermite and differ in how they choose their slopes. Closed curves wrap their indices and
 * leave out the repeated first point, while open ones add their last point separately.
 */
#include "content/modelling/Curves.h"

#include <algorithm>
#include <limits>

namespace rz::content {
namespace {

// Both tangents are per unit of t, that is over the whole span, so a slope per unit of x has to be
// multiplied by the span's width first.
template <class Point>
Point Hermite(Point from, Point leaving, Point to, Point arriving, float t) {
    const float s = 1 - t;
    return (from * (1 + 2 * t) + leaving * t) * s * s + (to * (3 - 2 * t) - arriving * s) * t * t;
}

template <class Point>
Point Direction(Point from, Point to) {
    return (to - from) / std::max(glm::distance(from, to), 1e-9f);
}

// Clamping t makes points beyond an end measure to that end. A segment of no length gives t = 0,
// and so the distance to `from`.
template <class Point>
float DistanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f));
    return glm::distance(point, from + along * t);
}

template <class Point>
bool IsCorner(const std::vector<Knot<Point>>& knots, size_t i, Ends ends) {
    return knots[i % knots.size()].sharp || (ends == Ends::Open && (i == 0 || i == knots.size() - 1));
}

template <class Point>
Point Between(const std::vector<Knot<Point>>& knots, size_t knot, float t, Ends ends) {
    const auto at = [&](size_t i) { return knots[i % knots.size()].point; };
    const Point chord = at(knot + 1) - at(knot);
    // The tangent of the parabola through the knot and its neighbours, which stays calm when spacing is uneven.
    const auto tangent = [&](size_t i) {
        // Each direction is weighted by the length of the other side, so the nearer neighbour
        // counts more: with 1 before and 3 after, the direction before gets weight 3 and the one
        // after gets 1.
        const Point before = at(i + knots.size() - 1), after = at(i + 1);
        return glm::length(chord) * Direction(Point(0), Direction(before, at(i)) * glm::distance(at(i), after) +
                                                            Direction(at(i), after) * glm::distance(before, at(i)));
    };
    const bool sharpStart = IsCorner(knots, knot, ends), sharpEnd = IsCorner(knots, knot + 1, ends);
    if (sharpStart && sharpEnd) return at(knot) + chord * t;
    // With one smooth end, the two tangents add up to twice the chord. That cancels the cubic
    // term, so the span is a parabola that keeps the smooth knot's tangent.
    const Point leaving = sharpStart ? chord * 2.0f - tangent(knot + 1) : tangent(knot);
    const Point arriving = sharpEnd ? chord * 2.0f - leaving : tangent(knot + 1);
    return Hermite(at(knot), leaving, at(knot + 1), arriving, t);
}

template <class Point>
std::vector<Point> SplineThrough(const std::vector<Knot<Point>>& knots, int steps, Ends ends) {
    std::vector<Point> curve;
    // An open curve has one span fewer than knots. Spans give their start but not their end, so
    // four open knots, none sharp, with 8 steps make 3 * 8 + 1 = 25 points.
    for (size_t i = 0; i + (ends == Ends::Open) < knots.size(); ++i) {
        const int count = IsCorner(knots, i, ends) && IsCorner(knots, i + 1, ends) ? 1 : steps;
        for (int step = 0; step < count; ++step) curve.push_back(Between(knots, i, float(step) / count, ends));
    }
    if (ends == Ends::Open && !knots.empty()) curve.push_back(knots.back().point);
    return curve;
}

template <class Point>
std::vector<Point> Fillet(const std::vector<Point>& corners, float reach, int steps, Ends ends) {
    const size_t count = corners.size();
    std::vector<Point> curve;
    for (size_t i = 0; i < count; ++i) {
        const Point& corner = corners[i];
        if (reach <= 0 || (ends == Ends::Open && (i == 0 || i == count - 1))) {
            curve.push_back(corner);
            continue;
        }
        // Stopping at 0.49 of a side keeps the roundings at its two ends from meeting, so the
        // points stay in order.
        const auto towards = [&](Point other) {
            return corner + Direction(corner, other) * std::min(reach, glm::distance(corner, other) * 0.49f);
        };
        const Point from = towards(corners[(i + count - 1) % count]), to = towards(corners[(i + 1) % count]);
        // With this weight the rational curve is an arc of a circle.
        const float weight = glm::length(Direction(from, corner) + Direction(corner, to)) / 2;
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps, a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
            curve.push_back((from * a + corner * b + to * c) / (a + b + c));
        }
    }
    return curve;
}

// Adds the kept points after `first`, up to and including `last`; the caller puts in the first
// one. The farthest point beyond the tolerance splits the stretch, and the halves are done in
// order so that `kept` follows the line.
void KeepBends(const Polyline& line, size_t first, size_t last, float tolerance, Polyline& kept) {
    size_t farthest = first;
    float most = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(line[i], line[first], line[last]);
        if (distance > most) most = distance, farthest = i;
    }
    if (farthest == first) return kept.push_back(line[last]);
    KeepBends(line, first, farthest, tolerance, kept);
    KeepBends(line, farthest, last, tolerance, kept);
}

} // namespace

Outline Spline(const std::vector<Knot<Vector2>>& knots, int steps, Ends ends) {
    return SplineThrough(knots, steps, ends);
}

Polyline Spline(const std::vector<Knot<Vector3>>& knots, int steps, Ends ends) {
    return SplineThrough(knots, steps, ends);
}

Vector2 SplineAt(const std::vector<Knot<Vector2>>& knots, size_t knot, float t) {
    return Between(knots, knot, t, Ends::Open);
}

Outline Divided(const Outline& line, float longest, Ends ends) {
    Outline divided;
    for (size_t i = 0; i + (ends == Ends::Open) < line.size(); ++i) {
        const Vector2& next = line[(i + 1) % line.size()];
        // Rounding up cuts a side of 1 into 4 steps of 0.25 when `longest` is 0.3. A side of no
        // length gets 0 steps, which drops the repeated point.
        const float steps = glm::ceil(glm::distance(line[i], next) / longest);
        for (int step = 0; step < steps; ++step) divided.push_back(Lerp(line[i], next, step / steps));
    }
    if (ends == Ends::Open && !line.empty()) divided.push_back(line.back());
    return divided;
}

Outline Filleted(const Outline& corners, float reach, int steps, Ends ends) {
    return Fillet(corners, reach, steps, ends);
}

Polyline Filleted(const Polyline& corners, float reach, int steps, Ends ends) {
    return Fillet(corners, reach, steps, ends);
}

Polyline Thinned(const Polyline& line, float tolerance) {
    if (line.size() < 3) return line;
    Polyline kept{line.front()};
    KeepBends(line, 0, line.size() - 1, tolerance, kept);
    return kept;
}

Outline Arc(Vector2 center, float radius, float fromAngle, float toAngle, int segments) {
    Outline arc;
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(LerpUnclamped(fromAngle, toAngle, float(i) / segments));
        arc.push_back(center + Vector2(glm::cos(angle), glm::sin(angle)) * radius);
    }
    return arc;
}

Outline Ellipse(Vector2 radii, int segments) {
    Outline ellipse = Arc({}, 1, 0, 360, segments);
    ellipse.pop_back();
    for (Vector2& point : ellipse) point *= radii;
    return ellipse;
}

Outline RoundedRectangle(Vector2 size, float radius, int steps) {
    const Vector2 half = size * 0.5f;
    return Filleted(Outline{{half.x, -half.y}, half, {-half.x, half.y}, -half}, radius, steps, Ends::Closed);
}

Outline Inset(const Outline& outline, float distance) {
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 in = Direction(outline[(i + count - 1) % count], outline[i]);
        const Vector2 out = Direction(outline[i], outline[(i + 1) % count]);
        // The divisor gives the mitre a length of 1 / cos of half the turn, which moves both sides
        // by `distance`: 1.41 at a right angle. Its floor of 0.25 limits the spike at a sharp tip
        // to about 2.83. Turned left, the mitre points inwards on an anticlockwise outline.
        const Vector2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.25f);
        inset.push_back(outline[i] + Vector2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

float Area(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        twice += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
    return twice / 2;
}

Outline Anticlockwise(Outline outline) {
    if (Area(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

float SignedDistance(const Outline& outline, Vector2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 &a = outline[j], &b = outline[i];
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
        // Counts the sides that a ray towards +x crosses, so the outline may run either way round.
        // A level side fails the first test, which also keeps the divisor from being zero.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    }
    return inside ? -nearest : nearest;
}

float Graph::Slope(size_t knot, size_t span) const {
    const auto step = [&](size_t i) { return _knots[i + 1].point - _knots[i].point; };
    const auto isCorner = [&](size_t i) { return i == 0 || i + 1 == _knots.size() || _knots[i].sharp; };
    if (isCorner(knot)) {
        const size_t other = knot == span ? span + 1 : span;
        const float chord = step(span).y / step(span).x;
        // Straight between two corners; otherwise this slope makes the second derivative zero at
        // the corner. The other knot is then no corner, so the recursion ends after one step.
        return isCorner(other) ? chord : 1.5f * chord - 0.5f * Slope(other, span);
    }
    const Vector2 before = step(knot - 1), after = step(knot);
    // Peaks, valleys and level stretches get slope 0, which prevents overshoot and keeps zero
    // rises out of the divisions below.
    if (before.y * after.y <= 0) return 0;
    const float a = 2 * after.x + before.x, b = after.x + 2 * before.x;
    // A weighted harmonic mean, which leans to the gentler side: spans of width 1 that rise by 1
    // and by 3 give 6 / (3 + 1) = 1.5, not 2.
    return (a + b) / (a * before.x / before.y + b * after.x / after.y);
}

float Graph::operator()(float x) const {
    if (x <= _knots.front().point.x) return _knots.front().point.y;
    if (x >= _knots.back().point.x) return _knots.back().point.y;
    size_t span = 0;
    while (_knots[span + 1].point.x < x) ++span;
    const Vector2 from = _knots[span].point, to = _knots[span + 1].point;
    const float width = to.x - from.x;
    return Hermite(from.y, Slope(span, span) * width, to.y, Slope(span + 1, span) * width, (x - from.x) / width);
}

} // namespace rz::content
