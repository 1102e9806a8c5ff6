/*
 * Builds what lies under a car: floor, frame, drivetrain, exhaust and tank. AddChassis derives two
 * height lines, one for the floor and one for the middle of the rails, and hands them to the
 * helpers, which put their meshes into the workshop's parts. The shell's sill, running from rear
 * to front, sets the outline, so the hull must exist first. The measures of the car place the
 * rest.
 */
#include "content/cars/Wells.h"
#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

constexpr Color Pan = Color::Rgb(0x4B4C51);
constexpr Color Steel = Color::Rgb(0xB4B7BC);
constexpr float RailX = 0.42f;
constexpr float RailHeight = 0.09f;

void AddFloor(const Graph& floor, Workshop& shop) {
    std::vector<Polyline> sections;
    const Polyline& sill = shop.shell.sill;
    const auto add = [&](Vector3 edge, float y, float middleZ) {
        // From the middle outwards: a raised tunnel, the flat pan and a short rise to the sill.
        // The sections at the ends have six points as well, so the loft can join them point to
        // point.
        sections.push_back({{0, y + 0.06f, middleZ},
                            {0.11f, y + 0.05f, middleZ},
                            {0.16f, y, middleZ},
                            {edge.x - 0.035f, y, edge.z},
                            edge - Axis::Right * 0.03f,
                            edge});
    };
    // Each end closes against the face, which may bow out beyond the corner.
    const auto close = [&](Vector3 edge, const View& view) {
        Polyline& section = sections.emplace_back();
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
            // Looks for the face 3 mm above the sill's edge, and falls back on the edge itself
            // where nothing is hit.
            const auto hit = shop.shell.Find(view, {edge.x * share, edge.y + 0.003f});
            section.push_back(hit ? hit->point : edge);
        }
    };
    close(sill.front(), Views::Rear);
    for (size_t i = 0; i + 1 < sill.size(); ++i) {
        // A stretch of 0.3 gives three steps of 0.1. Its far end is left to the next stretch, so
        // no section comes twice.
        const int steps = glm::ceil((sill[i + 1].z - sill[i].z) / 0.12f);
        for (int step = 0; step < steps; ++step) {
            const Vector3 edge = Lerp(sill[i], sill[i + 1], float(step) / steps);
            // Keeps 8 cm free at both ends, where the closing sections may bow.
            if (edge.z < sill.front().z + 0.08f || edge.z > sill.back().z - 0.08f) continue;
            // The pan stays at least 3 cm above the sill: with the sill at 0.2 and the floor line
            // at 0.15 it lies at 0.23.
            add(edge, std::max(floor(edge.z), edge.y + 0.03f), edge.z);
        }
    }
    close(sill.back(), Views::Front);
    shop.parts.AddPair(Coat::Underside, ClearOfWells(Loft(sections), shop.car), Pan);

    // A wheelbase of 2.8 and a tyre radius of 0.33 give about 0.59, so the beams stand at 0.59 and
    // 0.2 on either side of the middle. Those behind the rear end of the body are left out.
    const float reach = shop.car.wheelbase / 2 - shop.car.tireRadius * 2.45f;
    for (const float z : {-reach, -reach / 3, reach / 3, reach}) {
        if (z < sill.front().z + 0.1f) continue;
        // The beam starts at the rail and ends 12 cm short of the body's width.
        const Vector3 size(shop.shell.width(z) - 0.12f - RailX, 0.05f, 0.07f);
        shop.parts.AddPair(Coat::Underside, Placed(RoundedBox(size), {RailX + size.x / 2, floor(z) - 0.02f, z}), Steel);
    }
}

void AddFrame(const Graph& level, Vector2 span, Color color, Workshop& shop) {
    Polyline rail;
    // Divided finely so that the rail follows the height line, then thinned where it runs
    // straight.
    for (const Vector2& at : Divided({{span.x, 0}, {span.y, 0}}, 0.08f)) rail.emplace_back(RailX, level(at.x), at.x);
    const Outline channel = RoundedRectangle({0.08f, RailHeight}, 0.012f, 1);
    shop.parts.AddPair(Coat::Underside, Sweep(channel, Thinned(rail, 0.006f), {.ups = {Axis::Up}}), color);
    const float axle = shop.car.wheelbase / 2;
    // Cross members near both ends, 0.7 ahead of the rear axle and just before the middle. They
    // reach from rail to rail and so need no mirrored twin.
    for (const float z : {span.x + 0.05f, -axle + 0.7f, 0.3f, span.y - 0.05f})
        shop.parts.Add(Coat::Underside, Sweep(channel, {{-RailX, level(z), z}, {RailX, level(z), z}}), color);
    // The cradle under the engine, from which the front arms hang.
    const Polyline cradle{
        {-RailX, level(axle), axle}, {-0.3f, 0.26f, axle}, {0.3f, 0.26f, axle}, {RailX, level(axle), axle}};
    shop.parts.Add(Coat::Underside, Sweep(RoundedRectangle({0.22f, 0.07f}, 0.015f, 1), Filleted(cradle, 0.06f, 2)),
                   color);
}

void AddDrivetrain(Color engine, Workshop& shop) {
    // Forward is positive z, and half the wheelbase is the front axle; the drivetrain is placed
    // from there.
    const float axle = shop.car.wheelbase / 2;
    Assembly& parts = shop.parts;
    parts.Add(Coat::Underside, Placed(RoundedBox({0.5f, 0.22f, 0.72f}, 0.05f), {0, 0.5f, axle - 0.02f}), engine);
    parts.Add(Coat::Chrome, Placed(RoundedBox({0.27f, 0.2f, 0.3f}, 0.04f), {0, 0.32f, axle - 0.28f}));
    const Outline gearbox{{0, 0},        {0.05f, 0},     {0.06f, 0.25f}, {0.12f, 0.32f},
                          {0.13f, 0.6f}, {0.19f, 0.78f}, {0, 0.78f}};
    // The profile is turned about an upright axis and then tipped by 84 degrees, which lays the
    // gearbox almost flat along the car.
    parts.Add(Coat::Underside, Placed(Lathe(gearbox, 10), {0, 0.33f, axle - 1.2f}, {84, 0, 0}, {1, 1, 0.75f}), Steel);
    parts.Add(Coat::Underside, Placed(RoundedBox({0.7f, 0.26f, 0.06f}), {0, 0.44f, axle + 0.5f}), Color::Rgb(0x151515));
}

void AddExhaust(const Graph& level, float end, Workshop& shop) {
    const float axle = shop.car.wheelbase / 2;
    // Keeps the pipe just below the middle line of the rails, whatever their height at that z.
    const auto under = [&](float x, float z) { return Vector3(x, level(z) - 0.005f, z); };
    const Vector3 tip(0.56f, shop.shell.sill.front().y - 0.025f, end);
    Polyline pipe{{0.27f, 0.45f, axle - 0.25f},
                  under(0.27f, axle - 0.7f),
                  under(0.27f, -axle + 0.62f),
                  under(0.3f, -axle + 0.33f)};
    // Under a bed the pipe ends ahead of the rear axle. Otherwise it passes the axle and comes out
    // below the rear sill.
    if (!shop.car.bed)
        pipe.insert(pipe.end(), {under(0.3f, -axle - 0.33f), {tip.x, tip.y + 0.03f, -axle - 0.68f}, tip});
    shop.parts.AddPair(Coat::Underside, Tube(Filleted(pipe, 0.08f, 2), 0.024f, 6), Steel);
    const Outline can{{0.02f, -0.28f}, {0.085f, -0.26f}, {0.085f, 0.26f}, {0.02f, 0.28f}};
    shop.parts.AddPair(Coat::Chrome, Placed(Lathe(can, 10), under(0.27f, -0.25f), {90, 0, 0}, {1, 1, 0.55f}));
    if (shop.car.bed) return;
    // The profile turns back inwards at the end, from 0.036 to 0.03, which gives the pipe a
    // visible wall. The black disc closes it 2 cm inside, and at 0.031 it is slightly wider than
    // the opening, so no gap shows.
    const Outline mouth{{0.025f, -0.12f}, {0.034f, -0.08f}, {0.036f, 0.13f}, {0.03f, 0.13f}, {0.03f, 0.1f}};
    shop.parts.AddPair(Coat::Chrome, Placed(Lathe(mouth, 10), tip, {-90, 0, 0}));
    shop.parts.AddPair(Coat::Underside, Placed(Lathe({{0.031f, 0.11f}, {0, 0.11f}}, 10), tip, {-90, 0, 0}),
                       Colors::Black);
}

} // namespace

void AddChassis(const Element& element, Workshop& shop) {
    const CarDescription& car = shop.car;
    const Polyline& sill = shop.shell.sill;
    if (sill.empty()) throw element.Fault("The chassis comes after the hull");
    // The floor line starts from the sill halfway along its points, raised by 8 cm.
    const Graph floor = FloorLine(car, sill[sill.size() / 2].y + 0.08f);
    AddFloor(floor, shop);

    // With a bed the rails end where it does: a pivot at z = -1.4 and a length of 2.4 give -2.6.
    const Vector2 span(car.bed ? car.bed->pivot.z - car.bed->size.y / 2 : sill.front().z + 0.12f,
                       sill.back().z - 0.12f);
    std::vector<Knot<Vector2>> knots = floor.Knots();
    // Lifts the rearmost knot out of the way, so that the bed's height wins the minimum below.
    if (car.bed) knots.front().point.y = 1;
    for (auto& [point, sharp] : knots) {
        // Behind the middle the rails must leave room for the bed's frames. A pivot at 0.6 puts
        // their top at 0.5 and, after half the rail's height is taken off, their middle line at
        // 0.455.
        if (car.bed && point.x < 0) point.y = std::min(point.y, car.bed->pivot.y - BedFrameRoom);
        point.y -= RailHeight / 2;
    }
    const Graph level(knots);
    AddFrame(level, span, element.Get("frame", Color::Rgb(0x232327)), shop);
    AddDrivetrain(element.Get("engine", Color::Rgb(0xB5441A)), shop);
    AddExhaust(level, sill.front().z + 0.04f, shop);

    const Vector3 tank(0, level(span.x) - (car.bed ? 0.04f : 0.01f), (span.x - car.wheelbase / 2 - 0.5f) / 2 + 0.02f);
    const float length = std::max(0.25f, -span.x - car.wheelbase / 2 - 0.62f);
    shop.parts.Add(Coat::Underside, Placed(RoundedBox({0.72f, 0.15f, length}, 0.05f), tank), Steel);
    // Two straps, 3 mm proud of the tank above and below so that they show.
    shop.parts.AddPair(Coat::Underside, Placed(RoundedBox({0.035f, 0.156f, length - 0.06f}), tank + Axis::Right * 0.2f),
                       Pan);
}

} // namespace rz::content
