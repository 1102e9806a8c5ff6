/*
 * Turns trim elements of a car description into tones, patches, seams, strips, lettering and
 * grilles on the body. Attributes give flat figures as seen from one view; shop.shell projects
 * them onto the body or cuts them out of its skin, and the meshes go to shop.parts. The shell is
 * shared and changes on the way: a grille leaves its hole in the skin, while a patch puts the skin
 * back. Later elements work on what earlier ones left, so their order matters.
 */
#include <algorithm>

#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

constexpr Color Shadow = Color::Rgb(0x060607);

// The height is 0.4 of the width, so 0.024 stands 0.0096 high. A width of zero adds nothing, which
// lets a description drop the bezel that a grille has by default.
void AddBezel(const Element& element, const Figure& figure, float otherwise, Workshop& shop) {
    const float width = element.Get("bezel", otherwise);
    if (width > 0) shop.Add(figure, Coat::Chrome, Moulding(shop.shell.Project(figure), {width, width * 0.4f}));
}

// Level boards, each lighter or darker than the next by up to `contrast`, and changing along its length.
MeshData Planked(MeshData panel, Color wood, float contrast) {
    constexpr float Board = 0.06f;
    MeshData boards;
    // Each CutOut takes what lies below row * Board out of the panel, so the third board spans
    // 0.12 to 0.18, and the loop ends when nothing is left. Heights count from zero, not from the
    // panel's foot, so boards of neighbouring panels line up.
    for (int row = 1; !panel.indices.empty(); ++row) {
        boards.Append(Colored(CutOut(panel, [&](Vector3 point) { return point.y - row * Board; }), [&](Vector3 point) {
            const float figure = glm::sin(row * 2.4f) + 0.6f * glm::sin((point.z + point.x) * 3 + row * 5);
            return (wood * (1 + contrast * figure * 0.6f)).WithAlpha(1);
        }));
    }
    return boards;
}

// A strip may also follow a named line of the hull.
std::vector<Figure> ReadCourses(const Element& element, const Shell& shell) {
    if (!element.Has("along")) return ReadFigures(element, element.Get("closed", false) ? Ends::Closed : Ends::Open);
    const auto line = shell.lines.find(element.Get<std::string>("along"));
    if (line == shell.lines.end()) throw element.Fault("No line has that name");
    const Vector2 span = element.Get<Vector2>("span");
    // Split into short steps so that the strip bends with the line; its two ends alone would be
    // joined straight.
    Figure figure{.points = Divided({{span.x, 0}, {span.y, 0}}, 0.05f)};
    for (Vector2& point : figure.points) point.y = line->second(point.x) + element.Get("up", 0.0f);
    return {figure};
}

// Evenly spaced lines along one axis of the figure, each cut to its outline.
std::vector<Figure> Hatching(const Figure& figure, int axis, int count) {
    const int across = 1 - axis;
    std::vector<Figure> lines;
    for (int line = 0; line < count; ++line) {
        // The lines leave count + 1 equal gaps, so none falls on the figure's edge: three lie at
        // -0.25, 0 and 0.25 of its size from the centre.
        const float level = figure.Center()[across] + figure.Size()[across] * ((line + 1.0f) / (count + 1) - 0.5f);
        Outline crossings;
        for (size_t i = 0, j = figure.points.size() - 1; i < figure.points.size(); j = i++) {
            const Vector2 a = figure.points[j], b = figure.points[i];
            // A corner right on the level counts as below it, so it is not crossed twice by a line
            // that passes through. Edges along the level are skipped, which keeps InverseLerp from
            // dividing by zero.
            if ((a[across] > level) != (b[across] > level))
                crossings.push_back(Lerp(a, b, InverseLerp(a[across], b[across], level)));
        }
        std::ranges::sort(crossings, {}, [&](Vector2 point) { return point[axis]; });
        // Inside and outside take turns between sorted crossings, so a concave outline can yield
        // several lines at one level.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            lines.push_back({figure.view, {crossings[i], crossings[i + 1]}});
    }
    return lines;
}

void AddBars(const Element& element, const Figure& figure, float sunk, Workshop& shop) {
    const Vector2 counts = element.Get("bars", Vector2(0)), widths = element.Get("bar", Vector2(0.01f));
    const Coat coat = element.Has("barColor") ? Coat::Details : Coat::Chrome;
    const Color color = element.Get("barColor", Shadow);
    for (int axis = 0; axis < 2; ++axis) {
        const float half = widths[axis] / 2, depth = std::max(half, 0.006f);
        for (const Figure& line : Hatching(figure, axis, counts[axis])) {
            // The wider bars stand in front.
            const Vector3 setBack = figure.view.out * (sunk + (widths[axis] < widths[1 - axis] ? 0.004f : 0));
            const MeshData bar =
                Sweep({{half, -depth}, {0, 0}, {-half, -depth}}, Thinned(shop.shell.Project(line).points, 0.003f),
                      {.profile = Ends::Open, .ups = {figure.view.out}, .creaseAngle = 170});
            shop.Add(figure, coat, Placed(bar, -setBack), color);
        }
    }
}

} // namespace

void AddTone(const Element& element, Workshop& shop) {
    for (Figure& figure : ReadFigures(element, Ends::Closed)) {
        if (element.Get("through", false)) figure.lowest = -1;
        shop.shell.tones.push_back(figure);
        AddBezel(element, figure, 0, shop);
    }
}

void AddPatch(const Element& element, Workshop& shop) {
    for (const Figure& figure : ReadFigures(element, Ends::Closed)) {
        // Cut takes the piece out of the skin, so the skin is kept and put back before the bezel
        // and bars are projected. The patch then lies over an unbroken body, and `lift` holds the
        // two surfaces apart.
        const MeshData uncut = shop.shell.skin;
        const MeshData patch = Swollen(shop.shell.Cut(figure), element.Get("lift", 0.002f));
        shop.shell.skin = uncut;
        const Color color = element.Get("color", Shadow);
        shop.parts.AddPair(ReadCoat(element, Coat::Chrome),
                           element.Has("grain") ? Planked(patch, color, element.Get<float>("grain")) : patch, color);
        AddBezel(element, figure, 0, shop);
        AddBars(element, figure, -0.008f, shop);
    }
}

// Nothing is cut for a seam: it is a flat dark ribbon, 0.006 wide, that floats 0.0016 above the
// skin.
void AddSeam(const Element& element, Workshop& shop) {
    for (const Figure& figure : ReadCourses(element, shop.shell)) {
        const Track track = shop.shell.Project(figure);
        const MeshData seam = Sweep({{0.003f, 0.0016f}, {-0.003f, 0.0016f}}, track.points,
                                    {.path = track.ends, .profile = Ends::Open, .ups = track.normals});
        shop.Add(figure, Coat::Underside, seam, Shadow);
    }
}

void AddStrip(const Element& element, Workshop& shop) {
    for (const Figure& figure : ReadCourses(element, shop.shell)) {
        const MeshData strip = Moulding(shop.shell.Project(figure), element.Get("section", Vector2(0.02f, 0.008f)),
                                        element.Get<Graph>("taper", 1));
        shop.Add(figure, ReadCoat(element, Coat::Chrome), strip, element.Get("color", Shadow));
    }
}

void AddScript(const Element& element, Workshop& shop) {
    const Vector2 at = element.Get<Vector2>("at");
    const float length = element.Get("length", 0.2f);
    // A looping stroke that reads as handwriting from a step away: a tall first letter, then lower ones.
    constexpr float Heights[] = {2.2f, 0.8f, 1, 1.7f, 0.8f, 1};
    constexpr int Steps = 6;
    Figure stroke{.view = ReadView(element)};
    // Each letter is one turn in six steps. The cosine brings the height back to zero where a
    // letter starts, so unequal letters join on the base line; at a length of 0.2 the first rises
    // 0.044 and one of height 1 rises 0.02. Near the top the sine outruns the steady advance and
    // draws the pen back, which makes the loop.
    for (size_t i = 0; i < std::size(Heights) * Steps; ++i) {
        const float letter = float(i) / Steps, turn = letter * 2 * Pi;
        const float height = Heights[i / Steps] * (1 - glm::cos(turn)) * 0.05f;
        stroke.points.push_back(at +
                                Vector2(letter / 6 - 0.5f + 0.05f * glm::sin(turn) + height * 0.4f, height) * length);
    }
    const auto written = [&] {
        const Track track = shop.shell.Project(stroke);
        return Sweep({{0.003f, 0.001f}, {0, 0.004f}, {-0.003f, 0.001f}}, track.points,
                     {.profile = Ends::Open, .ups = track.normals, .creaseAngle = 180});
    };
    shop.parts.Add(Coat::Chrome, written());
    // Script in any other view stands once. On the side, the points are reversed about at.x,
    // projected onto the right, and the mesh is then mirrored to the left, so the two reversals
    // cancel out.
    if (stroke.view.out != Axis::Right) return;
    // A plain twin would be mirror writing.
    for (Vector2& point : stroke.points) point.x = 2 * at.x - point.x;
    shop.parts.Add(Coat::Chrome, Placed(written(), {}, {}, {-1, 1, 1}));
}

void AddGrille(const Element& element, Workshop& shop) {
    for (Figure& figure : ReadFigures(element, Ends::Closed)) {
        figure.points = Anticlockwise(figure.points);
        const float depth = element.Get("depth", 0.05f);
        const Coat coat = ReadCoat(element, Coat::Underside);
        const Color color = element.Get("color", Shadow);
        // Here the cut stays. The piece moves back by `depth` to become the floor of a recess, and
        // Wall spans from the rim to it.
        shop.parts.AddPair(coat, Placed(shop.shell.Cut(figure), figure.view.out * -depth), color);
        shop.Add(figure, coat, Wall(shop.shell.Project(figure).points, figure.view, depth), color);
        AddBezel(element, figure, 0.024f, shop);
        AddBars(element, figure, element.Get("sunk", 0.004f), shop);
    }
}

} // namespace rz::content
