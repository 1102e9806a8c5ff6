/*
 * Builds the fittings of a car: bumpers, plates, handles, mirrors and free-standing boxes, tubes
 * and turned shapes. The first four cast rays at shop.shell to find where they sit, so the shell
 * needs its skin before they run. The others take their place from the element alone and go
 * through AddShape, which settles copies, coat and twin.
 */
#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

// The right half of the body's outline at one height, from the middle of an end round to the side.
Polyline Waistline(const Element& element, const View& view, float y, float wrap, const Shell& shell) {
    const Vector3 tip = shell.Require(element, view, {0, y}).point;
    // The rays aim at this point, 'wrap' behind the face. A larger value also turns more of them
    // towards the face and fewer towards the side.
    const Vector3 center(0, y, tip.z - view.out.z * wrap);
    Polyline line;
    for (const Vector2& around : Arc({}, 1, 0, 90, 60)) {
        const Vector3 outwards = Normalized(view.out * around.x * wrap + Axis::Right * around.y);
        // Starts 2 outside the centre and looks inwards. A hit at 2 or more lies beyond the
        // centre, on the far side of the body, and is dropped.
        const auto hit = shell.Cast({center + outwards * 2.0f, -outwards});
        if (hit && hit->distance < 2) line.push_back(hit->point);
    }
    for (int pass = 0; pass < 5; ++pass) {
        // Weights of 1, 2 and 1 pull a point towards its neighbours: a 4 between two zeros becomes
        // 2. The two ends stay put.
        for (size_t i = 1; i + 1 < line.size(); ++i) line[i] = (line[i - 1] + line[i] * 2.0f + line[i + 1]) / 4.0f;
    }
    return line;
}

MeshData Digits(std::string_view text) {
    // The seven strokes of a figure: their ends, and which of them each digit has.
    constexpr Vector4 Strokes[] = {{-1, 1, 1, 1},   {1, 0, 1, 1},   {1, -1, 1, 0}, {-1, -1, 1, -1},
                                   {-1, -1, -1, 0}, {-1, 0, -1, 1}, {-1, 0, 1, 0}};
    constexpr int Shapes[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    MeshData mesh;
    // Characters stand 0.04 apart around x = 0: three of them at 0.04, 0 and -0.04, the first at
    // the largest x. One that is not a digit draws nothing but keeps its place.
    for (size_t i = 0; i < text.size(); ++i) {
        for (int stroke = 0; stroke < 7 && std::isdigit(text[i]); ++stroke) {
            // Bit n of a digit's mask switches on stroke n, in the order of Strokes.
            if (!(Shapes[text[i] - '0'] >> stroke & 1)) continue;
            // Padding turns a stroke into a bar: {-1, 1, 1, 1} spans -0.015 to 0.015 in x and
            // 0.024 to 0.032 in y. The lower or left end has to come first, or the padding would
            // shrink the bar.
            const Vector4 ends =
                Strokes[stroke] * Vector4(0.011f, 0.028f, 0.011f, 0.028f) + Vector4(-1, -1, 1, 1) * 0.004f;
            // Read from the front, where +X is to the left.
            mesh.Append(Placed(Fill({{ends.x, ends.y}, {ends.z, ends.y}, {ends.z, ends.w}, {ends.x, ends.w}}),
                               {((text.size() - 1) / 2.0f - i) * 0.04f, -0.006f, 0.005f}, {}, {-1, 1, 1}));
        }
    }
    return mesh;
}

// Adds a free-standing shape, with a twin unless it stands in the middle or is `single`.
void AddShape(const Element& element, MeshData mesh, Workshop& shop) {
    // Judged once, before any step, so copies share the answer even if 'step' carries them
    // sideways.
    const bool single = element.Get("single", glm::abs(mesh.ComputeBounds().Center().x) < 0.01f);
    const Vector3 step = element.Get("step", Vector3(0));
    for (int i = 0; i < element.Get("count", 1); ++i) {
        shop.Add({.whole = single}, ReadCoat(element, Coat::Chrome), Placed(mesh, step * float(i)),
                 element.Get("color", Colors::Black));
    }
}

MeshData Posed(const Element& element, MeshData mesh) {
    return Placed(std::move(mesh), element.Get<Vector3>("at"), element.Get("turn", Vector3(0)),
                  element.Get("scale", Vector3(1)));
}

} // namespace

// Works in the coordinates of a front bumper and lets 'add' flip the result for the rear. That
// rests on out.z, which is 1 in the front view, -1 in the rear one and 0 in the others, so 'on'
// has to name one of the first two.
void AddBumper(const Element& element, Workshop& shop) {
    const View view = ReadView(element);
    const Vector2 size = element.Get<Vector2>("section");
    const float y = element.Get<float>("y"), gap = element.Get("gap", 0.025f);
    const Graph rise = element.Get<Graph>("rise", 0);
    const Polyline waist = Waistline(element, view, y, element.Get("wrap", 0.45f), shop.shell);

    // Made as a front bumper, from the right end to the left; it hugs the sides and stands off the face.
    Polyline half;
    for (const Vector3& point : waist)
        half.emplace_back(point.x - size.x * 0.1f * point.x, y + rise(point.x), point.z * view.out.z + gap);
    // Taken before thinning, while the last two points still give the direction at the very end.
    // The extra points, 0.03 and 0.045 further on, are added after it and so can't be thinned
    // away.
    const Vector3 end = half.back(), along = Normalized(end - half.end()[-2]);
    half = Thinned(half, 0.0015f);
    half.insert(half.end(), {end + along * 0.03f, end + along * 0.045f});
    Polyline path(half.rbegin(), half.rend());
    // Leaves out index 0, the middle point, which the reversed half already holds.
    for (size_t i = 1; i < half.size(); ++i) path.push_back(half[i] * Vector3(-1, 1, 1));

    const Outline blade{{-0.5f, -0.5f}, {0.2f, -0.5f}, {0.42f, -0.4f}, {0.5f, -0.2f}, {0.48f, 0.04f},
                        {0.38f, 0.26f}, {0.2f, 0.42f}, {-0.05f, 0.5f}, {-0.5f, 0.5f}};
    // Both lean back, so that they mirror the sky rather than the road.
    const Outline beam{{-0.5f, -0.5f}, {0.35f, -0.5f}, {0.48f, -0.44f}, {0.52f, -0.3f}, {0.47f, 0.02f},
                       {0.36f, 0.34f}, {0.28f, 0.45f}, {0.15f, 0.5f},   {-0.5f, 0.5f}};
    const Graph ends({{{0, 0.35f}}, {{0.006f, 0.8f}}, {{0.02f, 1}}});
    // Tapers both tips alike: t = 0.994 counts as 0.006 and gives 0.8 of the section, and at 0.02
    // from either tip it reaches full size.
    const auto scale = [&](float t) { return size * ends(std::min(t, 1 - t)); };
    const auto add = [&](Coat coat, const MeshData& mesh) {
        shop.parts.Add(coat, Placed(mesh, {}, {}, {1, 1, view.out.z}));
    };
    add(ReadCoat(element, Coat::Chrome),
        Sweep(element.Get("square", false) ? beam : blade, path, {.ups = {Axis::Up}, .scale = scale}));
    // The strip reaches 0.6 where the sections end at about 0.5, so it stands proud of them.
    // Sharing path and scale makes it taper with the bumper.
    if (element.Get("rubber", false))
        add(Coat::Details, Sweep({{0.4f, -0.14f}, {0.6f, -0.1f}, {0.6f, 0.12f}, {0.4f, 0.16f}}, path,
                                 {.ups = {Axis::Up}, .scale = scale}));

    // One number stands for a pair, as WithMirror supplies the guard at -x.
    for (const float x : element.Get<std::vector<float>>("guards", {})) {
        // Multiplied by out.z like the path, because 'add' flips it back.
        const float z = shop.shell.Require(element, view, {x, y}).point.z * view.out.z + gap + size.x * 0.35f;
        const float half = size.y / 2;
        const Polyline spine = Spline({{{0, -half - 0.035f, -0.04f}},
                                       {{0, -half * 0.6f, 0}},
                                       {{0, half * 0.6f, 0.012f}},
                                       {{0, half + 0.075f, -0.015f}}},
                                      3);
        const Graph girth({{{0, 0.4f}}, {{0.2f, 0.9f}}, {{0.6f, 1}}, {{0.92f, 0.75f}}, {{1, 0.35f}}});
        const MeshData horn =
            Sweep(Ellipse({0.03f, 0.042f}, 8), spine,
                  {.ups = {Axis::Forward}, .scale = [&](float t) { return Vector2(girth(t)); }, .creaseAngle = 85});
        const MeshData guard = Placed(horn, {x, y + rise(x), z});
        add(Coat::Chrome, WithMirror(guard));
    }
}

void AddPlate(const Element& element, Workshop& shop) {
    const View view = ReadView(element);
    const float y = element.Get<float>("y");
    // The parts are built around the origin, facing +Z; 'add' turns them round for the rear and
    // sets them 'lift' off the skin.
    const Vector3 at = shop.shell.Require(element, view, {0, y}).point + view.out * element.Get("lift", 0.008f);
    const auto add = [&](Coat coat, const MeshData& mesh, Color color) {
        shop.parts.Add(coat, Placed(mesh, at, {0, view.out.z > 0 ? 0 : 180, 0}), color);
    };
    const Color ink = element.Get("ink", Color::Rgb(0xF2B632));
    add(Coat::Chrome, Placed(Extrude(RoundedRectangle({0.31f, 0.145f}, 0.015f, 2), 0.012f), {0, 0, -0.004f}), {});
    add(Coat::Details, Placed(RoundedBox({0.2f, 0.06f, 0.06f}), {0, 0, -0.04f}), {});
    // This face lies at 0.0035 and the ink at 0.005; in one plane the two would flicker.
    add(Coat::Details, Placed(Fill(RoundedRectangle({0.29f, 0.125f}, 0.01f, 1)), {0, 0, 0.0035f}),
        element.Get("color", Color::Rgb(0x111114)));
    add(Coat::Details, Placed(Fill(RoundedRectangle({0.15f, 0.01f}, 0)), {0, 0.046f, 0.005f}), ink);
    add(Coat::Details, Digits(element.Get<std::string>("number")), ink);
}

void AddHandle(const Element& element, Workshop& shop) {
    const Vector2 at = element.Get<Vector2>("at");
    const Vector3 seat = shop.shell.Require(element, Views::Side, at).point;
    // Both ends are at x = -0.01, under the skin, so no gap shows where the grip meets the body.
    const Polyline grip{{-0.01f, 0, 0.075f}, {0.026f, 0, 0.06f}, {0.028f, 0, -0.05f}, {-0.01f, 0, -0.055f}};
    shop.parts.AddPair(
        Coat::Chrome,
        Placed(Sweep(Ellipse({0.007f, 0.011f}, 6), Filleted(grip, 0.015f, 2), {.creaseAngle = 85}), seat));
    const MeshData lock = Lathe({{0.012f, -0.01f}, {0.011f, 0.004f}, {0, 0.006f}}, 8);
    // The lock casts its own ray, 0.05 behind and below the handle, since the skin may lie at
    // another depth there.
    shop.parts.AddPair(Coat::Chrome,
                       Placed(lock, shop.shell.Require(element, Views::Side, at - Vector2(0.05f)).point, {0, 0, -90}));
}

void AddMirror(const Element& element, Workshop& shop) {
    // In the top view the first number of 'at' runs along the car and the second across it.
    const Vector3 foot = shop.shell.Require(element, Views::Top, element.Get<Vector2>("at")).point;
    const Vector3 head = foot + Vector3(0.065f, 0.085f, -0.03f);
    shop.parts.AddPair(Coat::Chrome,
                       Sweep(Ellipse({0.007f, 0.012f}, 6),
                             {foot - Axis::Up * 0.01f, head + Vector3(-0.01f, -0.01f, 0.015f)}, {.creaseAngle = 85}));
    const MeshData shell =
        element.Get("square", false)
            ? RoundedBox({0.14f, 0.085f, 0.04f}, 0.016f)
            : Placed(Lathe({{0, 0}, {0.054f, 0}, {0.052f, 0.012f}, {0.03f, 0.032f}, {0, 0.04f}}, 14), {}, {90, 0, 0});
    shop.parts.AddPair(Coat::Chrome, Placed(shell, head, {14, 12, 0}));
}

void AddBox(const Element& element, Workshop& shop) {
    const float round = element.Get("round", 0.0f);
    AddShape(element, Posed(element, RoundedBox(element.Get<Vector3>("size"), round, round > 0.04f ? 2 : 1)), shop);
}

// The path holds the place itself, so Posed is not used. '!' marks have no effect here, as only
// the points are kept and 'round' applies to the whole path.
void AddTube(const Element& element, Workshop& shop) {
    Polyline path;
    for (const auto& knot : element.Knots<Vector3>("path")) path.push_back(knot.point);
    const float radius = element.Get<float>("radius");
    AddShape(element, Tube(Filleted(path, element.Get("round", 0.06f), 3), radius, radius < 0.01f ? 4 : 8), shop);
}

void AddTurned(const Element& element, Workshop& shop) {
    // Lays the lathe's axis along Z before 'turn' and 'scale' are applied.
    const MeshData mesh = Lathe(Spline(element.Knots<Vector2>("profile"), 2), element.Get("sides", 12));
    AddShape(element, Posed(element, Placed(mesh, {}, {90, 0, 0})), shop);
}

} // namespace rz::content
