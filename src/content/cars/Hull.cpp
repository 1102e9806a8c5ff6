/*
 * Builds the right half of a car's body and hands it to the shop. The constructor reads lines and
 * faces and fixes how many points a cross-section gets. Build cuts a Section at each of the
 * Stations, joins them into a skin, closes the faces with Cap and has Warp push the ends back.
 * AddHull adds the result as a separate part or makes it the shell on which fittings are placed.
 */
#include <algorithm>

#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

// Runs the length of the hull; a cross-section is a curve through all the lines.
struct Line {
    // A line's distance from the middle is plan * share - inset: 0.8, 0.9 and 0.02 give 0.7.
    Graph share;
    Graph inset;
    Graph height;
    bool fromTop;
    // How far its edge is rounded off to either side; zero for a smooth line.
    float crease;
    // Segments from here to the next line.
    int steps = 1;
};

struct Face {
    float z;
    // 1 at the front, -1 at the back.
    float way;
    // Set by a <Front> or <Rear> child; without one the end has no rounding and no cap.
    bool closed = false;
    // Across, down and along.
    Vector3 round{0};
    // How far the face is set back, by x and by y.
    Graph sweep;
    Graph rake;
};

// Where a cross-section stands, and how much of a face's rounding it has gone through.
struct Station {
    float z;
    Vector2 shrink{0};
};

class Hull {
public:
    explicit Hull(const Element& element);

    MeshData Build(Polyline& sill) const;
    // A line measured from the top follows it: a top of 1.3 and an 'up' of -0.2 give 1.1.
    float Height(const Line& line, float z) const { return line.height(z) + (line.fromTop ? _top(z) : 0); }
    void Describe(Shell& shell) const;

private:
    std::vector<Knot<Vector2>> KnotsAt(const Station& station) const;
    // Points and tangents, from the sill to the middle.
    std::pair<Outline, Outline> Section(const Station& station) const;
    // Each with two close neighbours, between which the surface's slope is measured.
    std::vector<std::array<Station, 3>> Stations() const;
    MeshData Cap(const Face& face, const Polyline& rim) const;
    void Warp(MeshData& mesh) const;

    Graph _plan;
    Graph _top;
    std::vector<Line> _lines;
    std::map<std::string, size_t> _names;
    Face _rear;
    Face _front;
};

// The plan's outermost knots fix where the hull starts and ends. Lines are expected from the sill
// upwards, with the last one at the middle; KnotsAt, Section and Cap build on that order.
Hull::Hull(const Element& element) : _plan(element.Get<Graph>("plan")), _top(element.Get<Graph>("top")) {
    _rear = {_plan.Knots().front().point.x, -1};
    _front = {_plan.Knots().back().point.x, 1};
    element.ForEachChild([&](const Element& child) {
        if (child.Tag() == "Line") {
            if (child.Has("name")) _names[child.Get<std::string>("name")] = _lines.size();
            // 'up' is not read when 'y' is there, so ForEachChild refuses a line that has both.
            _lines.push_back({child.Get<Graph>("x", 1), child.Get<Graph>("in", 0),
                              child.Has("y") ? child.Get<Graph>("y") : child.Get<Graph>("up", 0), !child.Has("y"),
                              child.Get("crease", 0.0f)});
            return;
        }
        if (child.Tag() != "Front" && child.Tag() != "Rear") throw child.Fault("Expected <Line>, <Front> or <Rear>");
        Face& face = child.Tag() == "Front" ? _front : _rear;
        face.closed = true;
        face.round = child.Get("round", Vector3(0.02f));
        face.sweep = child.Get<Graph>("sweep", 0);
        face.rake = child.Get<Graph>("rake", 0);
    });
    if (_lines.size() < 3 || _front.z <= _rear.z) throw element.Fault("A hull needs a plan and three lines or more");

    // Sections can be joined only if they have equally many points, so a line gets one count for
    // the whole length, the largest found at three places. Distances of 0.05, 0.1 and 0.25 ask for
    // 2, 3 and 4 steps; between two creases one is enough.
    for (const float along : {0.1f, 0.5f, 0.9f}) {
        const auto knots = KnotsAt({Lerp(_rear.z, _front.z, along)});
        for (size_t i = 0; i + 1 < knots.size(); ++i) {
            const float length = glm::distance(knots[i].point, knots[i + 1].point);
            const int steps = knots[i].sharp && knots[i + 1].sharp ? 1 : length > 0.2f ? 4 : length > 0.08f ? 3 : 2;
            _lines[i].steps = std::max(_lines[i].steps, steps);
        }
    }
}

std::vector<Knot<Vector2>> Hull::KnotsAt(const Station& station) const {
    const float z = station.z, bottom = Height(_lines.front(), z);
    // Shrinks about the bottom, so the sill keeps its height and the top comes down by shrink.y.
    // With a plan of 0.8, a shrink.x of 0.02 gives a scale of 0.975, and the full width becomes
    // 0.78.
    const Vector2 scale = Vector2(1) - station.shrink / Vector2(_plan(z), Height(_lines.back(), z) - bottom);
    std::vector<Knot<Vector2>> knots;
    for (const Line& line : _lines) {
        const Vector2 point(_plan(z) * line.share(z) - line.inset(z), Height(line, z) - bottom);
        knots.push_back({point * scale + Vector2(0, bottom), line.crease > 0});
    }
    // Carried on over the middle, so that the two halves meet level.
    const Knot<Vector2> beside = knots.end()[-2];
    // Section makes no segment up to this extra knot; it only steers the spline.
    if (knots.back().point.x == 0) knots.push_back({{-beside.point.x, beside.point.y}, true});
    return knots;
}

// The number of points follows from steps and creases, not from the station, so an index means the
// same place in each section. Build relies on this to compare neighbours.
std::pair<Outline, Outline> Hull::Section(const Station& station) const {
    const auto knots = KnotsAt(station);
    Outline points, tangents;
    for (size_t i = 0; i + 1 < _lines.size(); ++i) {
        const Line &line = _lines[i], &next = _lines[i + 1];
        const bool last = i + 2 == _lines.size();
        const float length = glm::distance(knots[i].point, knots[i + 1].point);
        // The limit of 0.45 at either end keeps the rounded parts from meeting, however short the
        // segment is.
        const float from = std::min(line.crease / length, 0.45f);
        const float to = last ? 1 : 1 - std::min(next.crease / length, 0.45f);
        // The far end is added only at the middle or before a crease. Elsewhere the next segment
        // starts on that very point, which would then be there twice.
        for (int step = 0; step < line.steps + (last || next.crease > 0); ++step) {
            const float t = Lerp(from, to, float(step) / line.steps);
            const Vector2 point = SplineAt(knots, i, t);
            const Vector2 tangent = glm::normalize(SplineAt(knots, i, t + 0.01f) - SplineAt(knots, i, t - 0.01f));
            // A wide crease gets one more point in its bend: halfway between the two edges, then
            // moved half the way to the knot.
            if (step == 0 && i > 0 && line.crease > 0.011f) {
                points.push_back((points.back() + point) * 0.25f + knots[i].point * 0.5f);
                tangents.push_back(glm::normalize(tangents.back() + tangent));
            }
            points.push_back(point);
            tangents.push_back(tangent);
        }
    }
    return {points, tangents};
}

std::vector<std::array<Station, 3>> Hull::Stations() const {
    std::vector<std::array<Station, 3>> stations;
    const auto round = [&](const Face& face) {
        const auto at = [&](float degrees) {
            const float angle = glm::radians(degrees);
            // At 0 degrees the rounding meets the body and takes nothing off; at 90 either way the
            // station stands at the face, with all of 'round' taken off.
            return Station{face.z - face.way * face.round.z * (1 - glm::abs(glm::sin(angle))),
                           Vector2(face.round) * (1 - glm::cos(angle))};
        };
        const int steps = face.round.z > 0.12f ? 6 : face.round.z > 0.035f ? 3 : 2;
        for (int step = 1; face.closed && step <= steps; ++step) {
            // Three steps give -90, -60, -30 at the rear and 30, 60, 90 at the front, so stations
            // run from back to front. 0 is left out, as the loop between the faces makes that
            // section.
            const float angle = face.way > 0 ? 90.0f * step / steps : 90.0f * (step - 1) / steps - 90;
            stations.push_back({at(angle - 2), at(angle), at(angle + 2)});
        }
    };

    round(_rear);
    // Sections crowd where the lines bend, and thin out where they run straight.
    const float first = _rear.z + _rear.round.z, last = _front.z - _front.round.z;
    for (float z = first;;) {
        stations.push_back({{{std::max(z - 0.01f, first)}, {z}, {std::min(z + 0.01f, last)}}});
        if (z == last) break;
        float step = 0.2f;
        // Compares the lines half a step ahead with the average of here and a full step ahead;
        // more than 0.0011 apart asks for a shorter step.
        const auto strays = [&] {
            const auto a = KnotsAt({z}), b = KnotsAt({z + step / 2}), c = KnotsAt({z + step});
            for (size_t i = 0; i < _lines.size(); ++i) {
                if (glm::distance(b[i].point, (a[i].point + c[i].point) / 2.0f) > 0.0011f) return true;
            }
            return false;
        };
        while (step > 0.05f && strays()) step *= 0.8f;
        // Goes straight to the end when less than 1.3 steps remain, which avoids a thin last
        // strip. It also lands on 'last' exactly, as the test for leaving the loop needs.
        z = z + step * 1.3f > last ? last : z + step;
    }
    round(_front);
    return stations;
}

MeshData Hull::Cap(const Face& face, const Polyline& rim) const {
    Outline outline(rim.begin(), rim.end());
    // Closes the outline beyond x = 0, where the sheet begins, so the sheet's own edge forms the
    // cap's edge at the middle.
    outline.push_back({-0.1f, rim.back().y});
    outline.push_back({-0.1f, rim.front().y});
    const auto stops = [](const Graph& graph, float from, float to, float longest) {
        Outline knots{{from, 0}};
        for (const auto& knot : graph.Knots()) {
            if (knot.point.x > from && knot.point.x < to) knots.emplace_back(knot.point.x, 0);
        }
        knots.emplace_back(to, 0);
        return Divided(knots, longest);
    };
    std::vector<Polyline> rows;
    // Warp moves only vertices, so the flat sheet needs some at the knots of rake and sweep, and
    // between them, to take on their shape.
    for (const Vector2& y : stops(face.rake, 0, 1.5f, 0.09f)) {
        Polyline& row = rows.emplace_back();
        for (const Vector2& x : stops(face.sweep, 0, 1.2f, 0.16f)) row.emplace_back(x.x, y.x, face.z);
    }
    MeshData sheet = Skin(rows);
    sheet.ComputeNormals();
    const MeshData cap = StampOut(sheet, outline);
    return face.way > 0 ? cap : Flipped(cap);
}

void Hull::Warp(MeshData& mesh) const {
    const float reach = std::min(1.0f, (_front.z - _rear.z) / 2);
    const auto shift = [&](Vector3 point) {
        const Face& face = point.z > (_front.z + _rear.z) / 2 ? _front : _rear;
        // 1 at the face and 0 from 'reach' inwards. Halfway there it is 0.5, and its square moves
        // the point by a quarter of the set-back, so the shift fades out smoothly.
        const float weight = std::max(0.0f, 1 + (point.z - face.z) * face.way / reach);
        return -face.way * weight * weight * (face.sweep(glm::abs(point.x)) + face.rake(point.y));
    };
    constexpr float Step = 0.01f;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vector3 &point = mesh.positions[i], &normal = mesh.normals[i];
        const auto slope = [&](Vector3 axis) {
            return (shift(point + axis * Step) - shift(point - axis * Step)) / (2 * Step);
        };
        // Tilts the normal to suit the shifted surface. This comes before point.z changes, because
        // the slopes belong to the point's old place.
        const float z = normal.z / (1 + slope(Axis::Forward));
        normal = Normalized({normal.x - slope(Axis::Right) * z, normal.y - slope(Axis::Up) * z, z});
        point.z += shift(point);
    }
}

MeshData Hull::Build(Polyline& sill) const {
    std::vector<Polyline> sections;
    Polyline normals;
    for (const auto& [before, here, after] : Stations()) {
        const auto [points, tangents] = Section(here);
        const Outline behind = Section(before).first, ahead = Section(after).first;
        Polyline& section = sections.emplace_back();
        for (size_t i = 0; i < points.size(); ++i) {
            section.emplace_back(points[i], here.z);
            const Vector3 along(ahead[i] - behind[i], after.z - before.z);
            // At the face, the neighbours 2 degrees to either side share one z. The normal is then
            // set straight out, backwards for the first section and forwards for the last.
            const bool onRim = glm::abs(along.z) < 1e-6f;
            normals.push_back(onRim ? Vector3(0, 0, sections.size() == 1 ? -1 : 1)
                                    : glm::normalize(glm::cross(Vector3(tangents[i], 0), along)));
        }
    }
    MeshData mesh = Skin(sections);
    // Normals were gathered section by section, so Skin has to lay out its vertices in that order;
    // the sill's index below depends on it too.
    mesh.normals = normals;
    // Caps go in before Warp, so that rim and cap move back together and stay joined.
    if (_rear.closed) mesh.Append(Cap(_rear, sections.front()));
    if (_front.closed) mesh.Append(Cap(_front, sections.back()));
    Warp(mesh);
    for (size_t i = 0; i < sections.size(); ++i) sill.push_back(mesh.positions[i * sections.front().size()]);
    return mesh;
}

void Hull::Describe(Shell& shell) const {
    // An empty sill means that no hull has become the shell yet, so the first one sets the width.
    // AddHull therefore fills the sill only after this call.
    if (shell.sill.empty()) shell.width = _plan;
    for (const auto& [name, index] : _names) {
        std::vector<Knot<Vector2>> knots;
        // Sampled anew along the hull, since a height can be the sum of two graphs with different
        // knots.
        for (const Vector2& at : Divided({{_rear.z, 0}, {_front.z, 0}}, 0.1f))
            knots.push_back({{at.x, Height(_lines[index], at.x)}});
        shell.lines[name] = Graph(knots);
    }
}

} // namespace

void AddHull(const Element& element, Workshop& shop) {
    const Hull hull(element);
    Polyline sill;
    const MeshData half = hull.Build(sill);
    // With a 'coat' the hull is just a part, and the shell's skin, sill and named lines stay as
    // they were.
    if (element.Has("coat")) return shop.parts.AddPair(ReadCoat(element, Coat::Paint), half);
    hull.Describe(shop.shell);
    if (shop.shell.sill.empty()) shop.shell.sill = sill;
    shop.shell.skin.Append(half);
    shop.shell.AddForm(half);
}

} // namespace rz::content
