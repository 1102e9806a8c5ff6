/*
 * Builds meshes from a tree of markup elements. Build starts Assemble at a model; it goes down
 * through children and shared definitions, handing material and colour along, and calls Primitive
 * for the leaves. On the way back up, each element arranges what was gathered beneath it, so
 * placements nest from the inside out. Pieces stay apart by material throughout, and Build moves
 * them to the engine's axes and units at the very end.
 */
#include "content/catalogue/ShapeSheet.h"

#include <algorithm>
#include <utility>

#include "content/catalogue/Attributes.h"
#include "content/catalogue/PathText.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

constexpr float Centimetre = 0.01f;

// A curve in the path gets 4 segments unless the element says otherwise.
std::vector<Contour> Contours(const Markup& element, std::string_view attribute = "d") {
    return ReadPath(element.Require(attribute), Attribute(element, "steps", 4));
}

float Crease(const Markup& element) {
    return Attribute(element, "crease", CreaseAngle);
}

// Turns round an outline of negative area, so that the author of a sheet may draw a path either
// way.
Outline Anticlockwise(Outline outline) {
    if (Area(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

MeshData Turned(const Markup& element, Contour profile) {
    // Lathe receives bare points and can't know that the profile is closed, so the first point is
    // repeated to draw the last edge.
    if (profile.ends == Ends::Closed) profile.points.push_back(profile.points.front());
    return Placed(Lathe(profile.points, Attribute(element, "sides", 16), Crease(element)), {}, {90, 0, 0});
}

MeshData Extruded(const Markup& element, Contour outline) {
    const int bevelSteps = Attribute(element, "bevelSteps", 1);
    const MeshData mesh = Extrude(Anticlockwise(outline.points), Attribute(element, "depth", 1.0f),
                                  Attribute<float>(element, "bevel"), bevelSteps);
    // One step is a chamfer, whose edges stay crisp.
    return bevelSteps == 1 ? Creased(mesh, 35) : mesh;
}

// Facets that rise from the outline to a point over the origin, on a flat back.
MeshData Peaked(const Markup& element, Contour outline) {
    const Outline base = Anticlockwise(outline.points);
    Polyline rim;
    for (const Vector2& point : base) rim.emplace_back(point, 0);
    // The apex is a whole ring of equal points, as many as the rim has, so that Loft can pair them
    // one to one.
    const Polyline peak(rim.size(), {0, 0, Attribute(element, "height", 1.0f)});
    MeshData mesh = Loft({rim, peak}, Ends::Closed, Attribute(element, "crease", 12.0f));
    mesh.Append(Flipped(Fill(base)));
    return mesh;
}

// The common end of sweeps and helices: the caller supplies the path and how it is oriented, and
// the element the cross-section. A `profile` path wins over `size` and `sides`, and just its first
// contour counts; one without contours throws.
MeshData Swept(const Markup& element, const Polyline& path, SweepOptions options) {
    options.creaseAngle = Attribute(element, "crease", 65.0f);
    if (const std::string* taper = element.Find("taper")) {
        // The lambda owns its graph, so the options don't depend on this block's local.
        options.scale = [graph = ReadGraph(*taper)](float along) { return Vector2(graph(along)); };
    }
    if (element.Find("profile")) return Sweep(Anticlockwise(Contours(element, "profile").at(0).points), path, options);
    return Sweep(Ellipse(Attribute(element, "size", Vector2(1)) / 2.0f, Attribute(element, "sides", 6)), path, options);
}

MeshData SweptFlat(const Markup& element, Contour line) {
    const Graph rise = ReadGraph(Attribute<std::string>(element, "rise"));
    Polyline path;
    for (const Vector2& point : line.points) {
        // The path's size before the point is added is the point's index, so five points sample
        // the rise at 0, 0.25, 0.5, 0.75 and 1. The shares go by count, not by distance along the
        // line.
        path.emplace_back(point, rise(float(path.size()) / float(line.points.size() - 1)));
    }
    return Swept(element, path, {.path = line.ends, .ups = {Axis::Forward}});
}

// Straight, three-sided, open at the ends and shaded as if round: a wheel has a hundred of them.
MeshData Wire(const Markup& element) {
    const auto from = Attribute<Vector3>(element, "from");
    const auto to = Attribute<Vector3>(element, "to");
    // The direction comes from the two ends, so they must lie apart.
    const Quaternion facing = LookRotation(to - from, Axis::Forward);
    std::vector<Polyline> ends(2);
    for (const Vector2& corner : Circle(Attribute(element, "size", 1.0f) / 2, 3)) {
        ends[0].push_back(from + facing * Vector3(-corner.y, corner.x, 0));
        ends[1].push_back(to + facing * Vector3(-corner.y, corner.x, 0));
    }
    MeshData mesh = Loft(ends, Ends::Closed, 180);
    // Shaded as if bowed, it catches the sky somewhere along its length however the wheel stands.
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        // The vertices sit at the two ends, where the way from the middle runs almost along a long
        // wire. Adding 0.6 of it tilts the normals about 31 degrees outwards, in opposite
        // directions at the two ends.
        mesh.normals[i] = Normalized(mesh.normals[i] + 0.6f * Normalized(mesh.positions[i] - (from + to) / 2.0f));
    }
    return mesh;
}

// The path circles z and is centred on the origin: 4 turns make 41 points, from minus half the
// length to plus half. The circle has one point per step, so the index simply wraps round after
// each turn.
MeshData Helix(const Markup& element) {
    constexpr int StepsPerTurn = 10;
    const int steps = Attribute(element, "turns", 4) * StepsPerTurn;
    const Outline circle = Circle(Attribute(element, "radius", 1.0f), StepsPerTurn);
    const float length = Attribute(element, "length", 1.0f);
    Polyline path;
    for (int i = 0; i <= steps; ++i)
        path.emplace_back(circle[i % StepsPerTurn], length * (float(i) / float(steps) - 0.5f));
    return Swept(element, path, {.ups = {Axis::Forward}});
}

// Lifts each point by `height` times the square of its share of `radius`, which cups or domes a flat design.
void Dish(MeshData& mesh, float radius, float height) {
    // With radius 10 and height 2, a point 5 from the axis rises by 0.5. The radius is a scale and
    // not a limit: points beyond it go on rising.
    const float curvature = height / (radius * radius);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector2 flat(mesh.positions[i]);
        mesh.positions[i].z += curvature * glm::dot(flat, flat);
        // The slope is twice the curvature times the distance, and the normal leans back by it. In
        // the same dish, an upright normal at 10,0 becomes -0.4,0,1 before it is normalised.
        mesh.normals[i] = Normalized(mesh.normals[i] - Vector3(2 * curvature * flat * mesh.normals[i].z, 0));
    }
}

// The first copy stays where it is, and each later one takes one more step after its pose, so
// steps that turn also swing the copies round. Two poses with a count of 3 give six, and a count
// of 0 gives none.
std::vector<Matrix4> Repeated(const std::vector<Matrix4>& poses, int count, const Matrix4& step) {
    std::vector<Matrix4> copies;
    Matrix4 moved(1);
    for (int copy = 0; copy < count; ++copy, moved = step * moved) {
        for (const Matrix4& pose : poses) copies.push_back(moved * pose);
    }
    return copies;
}

void Arrange(MeshData& mesh, const Markup& element) {
    // Empties the mesh and keeps the original aside, because the copies are appended to the same
    // mesh.
    const MeshData one = std::exchange(mesh, {});
    for (const Matrix4& pose : Placements(element)) mesh.Append(one, pose);
    // Comes after the copies are placed, so that together they follow one bowl about the origin
    // instead of each being bent alone. The test also keeps Dish from dividing by a radius of
    // zero.
    if (const auto dish = Attribute<Vector2>(element, "dish"); dish.x > 0) Dish(mesh, dish.x, dish.y);
}

} // namespace

// The first four shapes take their measures from attributes. The others make one mesh for each
// contour of `d` and join them, so a contour inside another is a second solid and not a hole.
MeshData Primitive(const Markup& element) {
    const std::string& tag = element.tag;
    if (tag == "Box") return RoundedBox(Attribute<Vector3>(element, "size"), Attribute<float>(element, "radius"));
    if (tag == "Ball") return Ellipsoid(Attribute<Vector3>(element, "size") / 2.0f, Attribute(element, "sides", 10));
    if (tag == "Wire") return Wire(element);
    if (tag == "Helix") return Helix(element);

    static const std::map<std::string, MeshData (*)(const Markup&, Contour)> FromContour{
        {"Lathe", Turned}, {"Extrude", Extruded}, {"Peak", Peaked}, {"Sweep", SweptFlat}};
    const auto make = FromContour.find(tag);
    // Catches a misspelt tag, and names the place in the sheet.
    if (make == FromContour.end()) throw element.origin.Fault(fmt::format("unknown shape {}", tag));
    MeshData mesh;
    for (const Contour& contour : Contours(element)) mesh.Append(make->second(element, contour));
    return mesh;
}

// The steps multiply in a fixed order: `at`, then mirror, repeat and radial. Two places mirrored
// in x on 5 spokes give 2 * 2 * 5 = 20 poses. Mirroring comes before the spokes, so each spoke
// carries its own mirrored pair.
std::vector<Matrix4> Placements(const Markup& element) {
    std::vector<Matrix4> poses;
    // The default list holds one zero vector, so an element without `at` still appears once, at
    // the origin.
    for (const Vector3& at : Attribute(element, "at", std::vector<Vector3>(1))) {
        poses.push_back(
            Compose(at, Euler(Attribute<Vector3>(element, "turn")), Attribute(element, "scale", Vector3(1))));
    }
    // Each letter doubles what is there so far, so "xy" gives four copies.
    for (const char axis : Attribute<std::string>(element, "mirror")) {
        const Vector3 flip(axis == 'x' ? -1 : 1, axis == 'y' ? -1 : 1, axis == 'z' ? -1 : 1);
        poses = Repeated(poses, 2, Compose({}, {}, flip));
    }
    poses = Repeated(poses, Attribute(element, "repeat", 1),
                     Compose(Attribute<Vector3>(element, "step"), Euler(Attribute<Vector3>(element, "stepTurn"))));
    const int spokes = Attribute(element, "radial", 1);
    // The spokes share a full circle about z: 5 of them stand 72 degrees apart.
    return Repeated(poses, spokes, Compose({}, Euler(0, 0, 360.0f / float(spokes))));
}

ShapeSheet::ShapeSheet(const Path& file) : _root(Markup::Parse(Files::Read(file), file)) {}

// Definitions are left out, as they appear only through a Use. The pointers lead into this sheet's
// tree, so the sheet must outlive them.
std::vector<const Markup*> ShapeSheet::Models() const {
    std::vector<const Markup*> models;
    for (const Markup& child : _root.children) {
        if (child.tag != "Define") models.push_back(&child);
    }
    return models;
}

ShapeSheet::Pieces ShapeSheet::Build(const Markup& model) const {
    Pieces pieces = Assemble(model, {Attribute<std::string>(_root, "material", "Main"), Colors::White});
    // Scale and mirror act before the turn: 100,0,0 becomes -1,0,0 and then 0,0,1. This belongs
    // here and not in Assemble, which calls itself and would apply it at each level.
    const Matrix4 toEngine = Compose({}, Euler(0, 90, 0), Vector3(-1, 1, 1) * Centimetre);
    for (auto& [material, mesh] : pieces) mesh.Transform(toEngine);
    return pieces;
}

ShapeSheet::Pieces ShapeSheet::Assemble(const Markup& element, Finish finish) const {
    // An element's own attributes win over what it inherits, and the result is what its children
    // inherit in turn.
    finish = {Attribute(element, "material", finish.material), Attribute(element, "color", finish.color)};
    Pieces pieces;
    if (element.tag == "Use") {
        // The definition's own placement is applied inside this call, and that of the Use
        // afterwards, on top of it. The Use's finish serves as the default for the definition.
        pieces = Assemble(Definition(element), finish);
    } else if (element.children.empty()) {
        pieces[finish.material] = Colored(Primitive(element), finish.color);
    }
    for (const Markup& child : element.children) {
        for (const auto& [material, mesh] : Assemble(child, finish)) pieces[material].Append(mesh);
    }
    for (auto& [material, mesh] : pieces) Arrange(mesh, element);
    return pieces;
}

// Looks just at the top level of the sheet, and the first definition of a name wins.
const Markup& ShapeSheet::Definition(const Markup& use) const {
    for (const Markup& child : _root.children) {
        if (child.tag == "Define" && child.Require("name") == use.Require("shape")) return child;
    }
    throw use.origin.Fault(fmt::format("no shape is defined as {}", use.Require("shape")));
}

} // namespace rz::content
