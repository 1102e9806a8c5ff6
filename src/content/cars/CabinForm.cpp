/*
 * Computes the curved surface of the cabin from a few numbers and graphs. A ring at the base and
 * one at the roof give the plan; Unseated spans a bulging wall between them and a domed roof
 * above. The constructor measures where that wall comes out of the body, and Seated uses this to
 * move v = 0 to that line. At and Normal are what other code calls, and both go through Seated.
 */
#include "content/cars/CabinForm.h"

#include "content/cars/Shell.h"

namespace rz::content {
namespace {

template <class Point>
Point Bezier(Point a, Point b, Point c, Point d, float t) {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

// From the middle to the side, in steps of equal length.
Outline Quarter(float middle, float side) {
    constexpr int Fine = 400, Steps = 100;
    const auto at = [&](int i) {
        // The curve leaves the middle straight across the car and reaches the side running along
        // it, so it meets its mirror image and the straight side without a corner.
        return Bezier<Vector2>({middle, 0}, {middle, 0.55f}, {Lerp(side, middle, 0.72f), 1}, {side, 1},
                               float(i) / Fine);
    };
    std::vector<float> lengths{0};
    for (int i = 1; i <= Fine; ++i) lengths.push_back(lengths.back() + glm::distance(at(i - 1), at(i)));
    Outline quarter;
    for (int step = 0, i = 0; step <= Steps; ++step) {
        // Walks the measured lengths once, since the wanted length only grows. Stopping `i` at
        // Fine - 1 keeps at(i + 1) on the curve. The result is 101 points.
        const float length = lengths.back() * step / Steps;
        while (i + 1 < Fine && lengths[i + 1] < length) ++i;
        quarter.push_back(Lerp(at(i), at(i + 1), InverseLerp(lengths[i], lengths[i + 1], length)));
    }
    return quarter;
}

std::vector<float> ReadRing(const Element& element, std::string_view name) {
    const auto z = element.Get<std::vector<float>>(name);
    if (z.size() != 4) throw element.Fault(fmt::format("'{}' is four numbers, from front to back", name));
    return z;
}

float Folded(float u) {
    // Brings the left side back onto the right: -0.2 becomes 0.2, and 3.4 becomes 2.6. This holds
    // for u from -3 to 6.
    return u < 0 ? -u : u > 3 ? 6 - u : u;
}

} // namespace

// Both quarters run from the middle to the side, so the rear one takes its numbers in reverse.
CabinForm::Ring::Ring(const std::vector<float>& z) : quarters{Quarter(z[0], z[1]), Quarter(z[3], z[2])} {}

Vector2 CabinForm::Ring::At(float u) const {
    if (u >= 1 && u <= 2) return Lerp(quarters[0].back(), quarters[1].back(), u - 1);
    const Outline& quarter = quarters[u > 2];
    // At u = 2.25 the rear quarter is read at 0.75 of its length, which is point 75 of 100. The
    // limit on `i` below leaves room for the next point. The u must already be folded.
    const float place = (u > 2 ? 3 - u : u) * (quarter.size() - 1);
    const size_t i = std::min(size_t(place), quarter.size() - 2);
    return Lerp(quarter[i], quarter[i + 1], place - i);
}

CabinForm::CabinForm(const Element& element, const Shell& shell)
    : _base(ReadRing(element, "base")),
      _roof(ReadRing(element, "roof")),
      _baseWidth(shell.width),
      _roofWidth(element.Get<Graph>("width")),
      _eave(element.Get<Graph>("eave")),
      _bulge(element.Get<Graph>("bulge", 0.02f)),
      _inset(element.Get("in", 0.12f)),
      _crown(element.Get("crown", 0.07f)) {
    const auto deck = [&](Vector3 point) {
        const auto hit = shell.Find(Views::Top, {point.z, point.x});
        // A height of 0 stands for a miss, and the check on `lowest` turns it into a fault.
        return hit ? hit->point.y : 0;
    };
    constexpr int Samples = 60;
    float lowest = 2;
    // The deck looks at x and z alone, and at v = 0 these do not depend on the belt, which is not
    // known yet.
    for (int i = 0; i <= Samples; ++i) lowest = std::min(lowest, deck(Unseated(3.0f * i / Samples, 0)));
    if (lowest == 0) throw element.Fault("The cabin overhangs the body");
    // By default the wall starts 5 mm below the lowest deck around it, and so inside the body.
    _belt = element.Get<Graph>("belt", lowest - 0.005f);

    std::vector<Knot<Vector2>> seat;
    for (int i = 0; i <= Samples; ++i) {
        const float u = 3.0f * i / Samples;
        float v = 0.4f;
        // Halves its way to the height where the wall crosses the deck, going down when above it
        // and up when below. The ten steps add up to just under 0.4, so v stays between 0 and 0.8.
        for (float step = 0.2f; step > 2e-4f; step /= 2) v += Unseated(u, v).y > deck(Unseated(u, v)) ? -step : step;
        seat.push_back({{u, v}});
    }
    _seat = Graph(seat);
}

Vector3 CabinForm::Unseated(float u, float v) const {
    if (Folded(u) != u) return Unseated(Folded(u), v) * Vector3(-1, 1, 1);
    const Vector2 low = _base.At(u), high = _roof.At(u);
    const Vector3 base(low.y * (_baseWidth(low.x) - _inset), _belt(low.x), low.x);
    const Vector3 eave(high.y * _roofWidth(high.x), _eave(high.x), high.x);
    // The direction of the ring at u, taken from a little before and after it. Turned by a quarter
    // it points out of the car; at the middles its x is set to 0 so that both halves agree.
    const Vector2 along = _base.At(std::min(u + 0.02f, 3.0f)) - _base.At(std::max(u - 0.02f, 0.0f));
    const Vector3 outwards(u == 0 || u == 3 ? 0 : -along.x, 0, along.y);
    // The double cross product leaves the part of the outward direction that is square to the
    // wall. As v * (1 - v) peaks at a quarter, the factor 4 makes the bulge the greatest distance
    // from the straight wall: 0.02 gives 2 cm halfway up.
    const Vector3 swell =
        Normalized(glm::cross(glm::cross(eave - base, outwards), eave - base) * 100.0f) * 4.0f * _bulge(u);
    if (v <= 1) return base + (eave - base) * v + swell * v * (1 - v);

    // The roof leaves the eave the way the wall arrives, and rides on the eave's own arch.
    Vector3 rising = eave - base - swell;
    // The height of the eave is added to the finished curve below, so its slope is taken off here
    // and not counted twice.
    rising.y -= rising.z * (_eave(eave.z + 0.01f) - _eave(eave.z - 0.01f)) / 0.02f;
    const Vector3 edge(eave.x, 0, eave.z), middle(0, _crown, (_roof.At(0).x + _roof.At(3).x) / 2);
    Vector3 shoulder = Lerp(edge, middle, 0.3f);
    shoulder.y = _crown;
    Vector3 point = Bezier(edge, edge + Normalized(rising) * _crown * 0.75f, shoulder, middle, v - 1);
    point.y += _eave(point.z);
    return point;
}

float CabinForm::Seated(float u, float v) const {
    // With a seat of 0.1, v = 0.5 becomes 0.55. Below zero the line goes on into the body, which
    // lets sheets and wipers begin at a negative v. From the eave upwards nothing changes.
    return v >= 1 ? v : LerpUnclamped(_seat(Folded(u)), 1.0f, v);
}

Vector3 CabinForm::At(float u, float v) const {
    return Unseated(u, Seated(u, v));
}

Vector3 CabinForm::Normal(float u, float v) const {
    constexpr float Step = 0.015f;
    // At v = 2 the surface is one point for any u, and a step along u would have no length. The
    // limit keeps the samples short of it.
    v = std::min(Seated(u, v), 2 - Step);
    return glm::normalize(
        glm::cross(Unseated(u + Step, v) - Unseated(u - Step, v), Unseated(u, v + Step) - Unseated(u, v - Step)));
}

} // namespace rz::content
