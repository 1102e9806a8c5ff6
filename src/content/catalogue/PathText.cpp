/*
 * Parses the small text formats of the catalogue: paths into contours of points, and rows of
 * numbers into a graph. Both readers pull tokens from a Scanner, which eats the text from the
 * front, so the order of the reads is the order of the text. ReadPath keeps a current command that
 * numbers go on using until a letter replaces it, and flattens curves into straight segments as it
 * goes. Each command draws on from the last point of the last contour.
 */
#include "content/catalogue/PathText.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz::content {
namespace {

// Holds a view, so the text must outlive it. The rest is trimmed after each read, so Done is true
// once nothing but trimmed characters remains. Letter and AtLetter look at the first character and
// need Done to be false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(Text::Trim(text)) {}

    bool Done() const { return _rest.empty(); }
    // Digits, signs and the decimal point all come before 'A' in ASCII, so they fall through to
    // Number.
    bool AtLetter() const { return _rest.front() >= 'A'; }

    char Letter() {
        const char letter = _rest.front();
        _rest = Text::Trim(_rest.substr(1));
        return letter;
    }

    // Takes the longest number at the front, so "1-2" reads as 1 and then -2 without a separator.
    // The end of the text counts as a failure too, which is how a command with too few numbers is
    // caught.
    float Number() {
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) throw Error("expected a number at \"{}\"", _rest);
        _rest = Text::Trim(_rest.substr(end - _rest.data()));
        return number;
    }

    // The braces matter: they evaluate from left to right, so x is read before y.
    Vector2 Point() { return {Number(), Number()}; }

private:
    std::string_view _rest;
};

Vector2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Adds points of a cubic Bézier that starts at the last point, which is not repeated. With 4 steps
// t is 0.25, 0.5, 0.75 and 1; at 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, and at 1 the
// curve lands on `end`.
void AddCurve(Outline& points, Vector2 first, Vector2 second, Vector2 end, int steps) {
    const Vector2 start = points.back();
    for (int step = 1; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        const float s = 1 - t;
        points.push_back(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
    }
}

// Sets out in the direction of the last segment, hence the need for two points. One turn at 4
// steps makes 12 segments of 30 degrees.
void AddCurl(Outline& points, float radius, float turns, int steps) {
    if (points.size() < 2) throw Error("a curl must follow a line");
    constexpr float TighteningPerRadian = 0.19f;
    const Vector2 heading = points.back() - points[points.size() - 2];
    const int count = int(turns * 3 * float(steps));
    const float bend = turns * 2 * Pi / float(count);
    for (int step = 0; step < count; ++step) {
        const float turned = (float(step) + 0.5f) * bend;
        // Each segment is as long as the arc it replaces, and shrinks with the angle turned: after
        // a full turn it is down to about 30 percent.
        const float length = std::abs(radius) * std::exp(-TighteningPerRadian * turned) * bend;
        const float angle = std::atan2(heading.y, heading.x) + std::copysign(turned, radius);
        points.push_back(points.back() + Direction(angle) * length);
    }
}

// Goes anticlockwise from +y, alternating the radii, so a star with n points needs 2n corners: 5
// points make 10 corners, 36 degrees apart. Equal radii give a regular polygon.
Contour Star(Vector2 center, int corners, float outer, float inner) {
    Contour star{.ends = Ends::Closed};
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = Pi / 2 + 2 * Pi * float(corner) / float(corners);
        star.points.push_back(center + Direction(angle) * (corner % 2 ? inner : outer));
    }
    return star;
}

} // namespace

std::vector<Contour> ReadPath(std::string_view text, int steps) {
    std::vector<Contour> contours;
    Scanner in(text);
    char command = 'M';
    Vector2 handle{};
    while (!in.Done()) {
        if (in.AtLetter()) command = in.Letter();
        // The text must begin with a point, whatever its first letter. Further pairs after a move
        // are lines, so "M0 0 1 0 1 1 Z" is a closed triangle.
        if (command == 'M' || contours.empty()) {
            contours.push_back({{in.Point()}});
            command = 'L';
            continue;
        }
        Contour& contour = contours.back();
        Outline& points = contour.points;
        // A copy, because adding points may move the outline's storage and a star replaces the
        // contour outright.
        const Vector2 pen = points.back();
        switch (command) {
            case 'L': points.push_back(in.Point()); break;
            case 'H': points.emplace_back(in.Number(), pen.y); break;
            case 'V': points.emplace_back(pen.x, in.Number()); break;
            case 'Q': {
                const Vector2 corner = in.Point();
                const Vector2 end = in.Point();
                // A quadratic curve is the cubic whose handles lie two thirds of the way from each
                // end to the corner: 0,0 to 6,0 with corner 3,3 has handles 2,2 and 4,2.
                AddCurve(points, Lerp(pen, corner, 2 / 3.0f), Lerp(end, corner, 2 / 3.0f), end, steps);
                break;
            }
            case 'C':
            case 'S': {
                // S mirrors the previous curve's second handle about the pen, so the curves join
                // without a kink: pen 2,0 and handle 1,1 give 3,-1.
                const Vector2 first = command == 'C' ? in.Point() : 2.0f * pen - handle;
                handle = in.Point();
                AddCurve(points, first, handle, in.Point(), steps);
                break;
            }
            case 'W': {
                // Read into a local first, since the arguments of one call may be evaluated in any
                // order.
                const float radius = in.Number();
                AddCurl(points, radius, in.Number(), steps);
                break;
            }
            case 'O': {
                const float radius = in.Number();
                // The pen was just the centre, so the new contour takes the place of the one that
                // held it.
                contour = Star(pen, int(in.Number()), radius, radius);
                break;
            }
            case 'P': {
                const int tips = int(in.Number());
                const float outer = in.Number();
                contour = Star(pen, 2 * tips, outer, in.Number());
                break;
            }
            case 'Z':
                // A closed contour joins its last point to its first by itself, and a repeated
                // point would leave an edge of no length. Numbers that follow without a letter
                // start a new contour.
                if (points.size() > 1 && glm::distance(pen, points.front()) < 1e-4f) points.pop_back();
                contour.ends = Ends::Closed;
                command = 'M';
                break;
            default: throw Error("unknown path command {}", command);
        }
    }
    return contours;
}

Graph ReadGraph(std::string_view text) {
    std::vector<Knot<Vector2>> knots;
    for (Scanner in(text); !in.Done();) knots.push_back({{float(knots.size()), in.Number()}});
    // One number makes a constant, and must return here because the spacing below would divide by
    // zero.
    if (knots.size() < 2) return knots.empty() ? 0 : knots.front().point.y;
    // Three numbers 0 1 0 become the knots 0,0 and 0.5,1 and 1,0.
    for (auto& knot : knots) knot.point.x /= float(knots.size() - 1);
    return Graph(knots);
}

} // namespace rz::content
