/*
 * Makes room for the wheels: it derives the space each one needs from the car's measures, keeps
 * linings and the floor out of it, and builds the arches. Well holds that space, and the other
 * functions make their own from the same CarDescription, so they agree without sharing state.
 * AddArch needs the hull's sill and shell; it cuts the opening, lines the well behind it, then
 * lofts a lip onto the skin, with chrome and a skirt if asked for.
 */
#include "content/cars/Wells.h"

#include "content/cars/Workshop.h"
#include "content/modelling/Baking.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

constexpr float AxleTunnelHeight = 0.56f;
constexpr float OverhangHeight = 0.44f;

// The upper half of a superellipse, whose feet lean out by `flare` as they go down to the ground.
Outline Opening(const Element& element, const Well& well) {
    const Vector2 reach = element.Get("reach", Vector2(well.halfLength - 0.04f));
    // A `square` of 2 gives a plain ellipse and more gives fuller corners: at 4 the power is 0.5,
    // and a point at 45 degrees moves from 0.71 to 0.84 of the reach. `lean` shifts only points
    // behind the hub, most at the foot and not at all at the top.
    const float top = element.Get<float>("top"), power = 2 / element.Get("square", 2.3f);
    const float lean = element.Get("lean", 0.0f), foot = std::min(well.hub.y, top - 0.2f) - 0.08f;
    Outline opening;
    for (const Vector2& around : Arc({}, 1, 0, 180, 28)) {
        const Vector2 unit = glm::sign(around) * glm::pow(glm::abs(around), Vector2(power));
        const float height = glm::abs(unit.y);
        opening.emplace_back(
            well.hub.z + unit.x * (unit.x > 0 ? reach.y : reach.x) - lean * (1 - height) * (unit.x < 0 ? -unit.x : 0),
            Lerp(foot, top, height));
    }
    opening.emplace_back(opening.back().x - 0.01f, -0.1f);
    opening.insert(opening.begin(), {opening.front().x + 0.01f, -0.1f});
    return opening;
}

void AddLiner(const Well& well, Workshop& shop) {
    Polyline outer, inner;
    for (const Vector2& point : Divided(well.Profile(), 0.06f)) {
        const auto hit = shop.shell.Find(Views::Side, point);
        // A point that misses the body is left out of both lines, as Loft needs them to match
        // point for point.
        if (!hit) continue;
        outer.push_back(hit->point - Axis::Right * 0.012f);
        inner.emplace_back(well.innerX, point.y, point.x);
    }
    if (outer.empty()) return;
    MeshData liner = Loft({inner, outer});
    Polyline hem = inner;
    const Graph floor = shop.isBed ? Graph(shop.car.bed->pivot.y) : FloorLine(shop.car, 0.26f);
    // The inner wall goes on down to just below the floor, so no gap shows between them; points
    // that are already lower stay.
    for (Vector3& point : hem) point.y = std::min(point.y, floor(point.z) - 0.01f);
    liner.Append(Loft({hem, inner}));
    shop.parts.AddPair(Coat::Underside, liner, Color::Rgb(0x101011));
    MeshData back = Flipped(liner);
    // The back of the liner shows in a bed, so what rises more than 0.01 above its floor is
    // painted. CutOut removes that part from `back`, and only the rest becomes underside.
    if (shop.isBed)
        shop.parts.AddPair(Coat::Paint, CutOut(back, [&](Vector3 point) { return floor(0) + 0.01f - point.y; }));
    shop.parts.AddPair(Coat::Underside, back, Color::Rgb(0x2A2A2D));

    // The inside of the fender, which a hopping car shows.
    MeshData skin = shop.shell.skin;
    // StampOut takes the piece out of the mesh it is given, hence the copy of the skin. AddArch
    // has cut the opening by now, so only the panel around it gets an inside.
    const MeshData fender = StampOut(skin, well.Profile(), Views::Side.FromCar(), well.hub.x);
    const MeshData inside = Flipped(Placed(Subset(fender, DistantIndices(fender, 0.003f)), Axis::Right * -0.008f));
    shop.parts.AddPair(Coat::Underside, inside, Color::Rgb(0x101011));
}

} // namespace

// Heights are those before `lift`, so lifting the body puts the hub lower in it. Front wells reach
// further in for steering: with a tire radius of 0.35 that is 0.217 past the tire, against 0.07 at
// the back. `hub` must stay the first member, since `top` and `innerX` are worked out from it.
Well::Well(const CarDescription& car, bool front)
    : hub(car.track / 2, car.tireRadius - car.lift, car.wheelbase / (front ? 2 : -2)),
      halfLength(car.tireRadius + 0.12f),
      top(hub.y + car.tireRadius + 0.115f),
      innerX(hub.x - car.tireWidth / 2 - (front ? car.tireRadius * 0.62f : 0.07f)) {}

Outline Well::Profile() const {
    const float front = hub.z + halfLength, back = hub.z - halfLength;
    return Filleted(Outline{{front + 0.02f, -0.2f}, {front, top}, {back, top}, {back - 0.3f, -0.2f}}, 0.26f, 4);
}

MeshData ClearOfWells(MeshData half, const CarDescription& car) {
    // The whole profile is stamped out first, then what lies further in than innerX is given back.
    for (const Well& well : {Well(car, true), Well(car, false)}) {
        MeshData within = StampOut(half, well.Profile(), Views::Side.FromCar(), well.innerX);
        half.Append(CutOut(within, [&](Vector3 point) { return point.x - well.innerX; }));
    }
    return half;
}

Graph FloorLine(const CarDescription& car, float low) {
    std::vector<Knot<Vector2>> knots;
    // Back well first, so that the knots run forwards along the car. They stay in order while the
    // wheelbase exceeds 2.7 half lengths, as each well's knots reach 1.35 of them either way.
    for (const Well& well : {Well(car, false), Well(car, true)}) {
        for (const float along : {-1.35f, -0.85f, 0.85f, 1.35f})
            knots.push_back({{well.hub.z + along * well.halfLength, glm::abs(along) < 1 ? AxleTunnelHeight : low}});
    }
    knots.front().point.y = knots.back().point.y = OverhangHeight;
    return Graph(knots);
}

void AddArch(const Element& element, Workshop& shop) {
    const bool front = element.Get<std::string>("axle") == "front";
    if (shop.shell.sill.empty()) throw element.Fault("An arch comes after the hull");
    const Well well(shop.car, front);
    const Figure opening{.points = Opening(element, well), .lowest = 0.6f};
    const MeshData cutAway = shop.shell.Cut(opening);
    AddLiner(well, shop);

    // Flares out of the panel, rolls over and turns in towards the tire.
    const Vector2 lip = element.Get("lip", Vector2(0.05f, 0.014f));
    Track edge = shop.shell.Project(opening, 0.0006f);
    std::vector<Polyline> rings(5);
    for (size_t i = 0; i < edge.points.size(); ++i) {
        const Vector3 point = edge.points[i];
        const Vector3 along = edge.points[std::min(i + 1, edge.points.size() - 1)] - edge.points[i ? i - 1 : 0];
        // Square to the edge and out of the opening. This relies on Opening running from front to
        // back: over the top `along` points backwards, (0, 0, -1), which gives (0, 1, 0), upwards.
        const Vector3 away = Normalized({0, -along.z, along.y});
        const auto panel = [&](float share) {
            const Vector3 at = point + away * lip.x * share;
            const auto hit = shop.shell.Find(Views::Side, {at.z, at.y});
            return hit ? hit->point : at;
        };
        rings[0].push_back(panel(1) - Axis::Right * 0.001f);
        rings[1].push_back(panel(0.55f) + Axis::Right * lip.y * 0.3f);
        rings[2].push_back(panel(0.16f) + Axis::Right * lip.y);
        rings[3].push_back(point + Axis::Right * lip.y * 0.9f - away * 0.004f);
        rings[4].push_back(point - Axis::Right * 0.018f - away * 0.004f);
    }
    for (Polyline& ring : rings) {
        // Creases of the panel die out in the lip.
        for (int pass = 0; pass < 2 && &ring != &rings.front(); ++pass) {
            // Only raises points, to the mean of their neighbours: 0.80, 0.78, 0.80 becomes level
            // at 0.80. The outermost ring is left alone because it has to follow the panel.
            for (size_t i = 1; i + 1 < ring.size(); ++i)
                ring[i].x = std::max(ring[i].x, (ring[i - 1].x + ring[i + 1].x) / 2);
        }
        for (Vector3* end : {&ring.front(), &ring.back()}) end->y = shop.shell.SillAt(end->z).y;
    }
    shop.shell.skin.Append(Flipped(Loft(rings, Ends::Open, 60)));
    // Each ring has one point for each point of the edge, so the track's other data still fits the
    // chrome.
    edge.points = rings[3];
    if (element.Get("chrome", false)) shop.parts.AddPair(Coat::Chrome, Moulding(edge, {0.018f, 0.007f}));

    if (!element.Get("skirt", false)) return;
    MeshData skirt = Placed(cutAway, Axis::Right * lip.y * 0.5f);
    skirt.Append(Flipped(Placed(skirt, Axis::Right * -0.004f)));
    shop.nodes.push_back({.name = "backWheelArch", .mesh = WithMirror(skirt), .material = MaterialOf(Coat::Paint)});
}

} // namespace rz::content
