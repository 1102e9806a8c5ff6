/*
 * Builds what shows inside a car's body: AddInterior fills the cabin and AddCargo fills a bed's
 * hold. Both stamp their opening out of the shell's skin and add finished meshes to shop.parts.
 * AddInterior needs shop.cabin to be set. It traces the cabin's foot, keeps the part within 'span'
 * as an edge, hangs the tub and the dashboard from that edge, then places a bench at each z in
 * 'seats'. Larger z is further forward, and pieces made for the right side are mirrored by
 * AddPair.
 */
#include "content/cars/Wells.h"
#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

struct Upholstery {
    Color main;
    Color insert;
};

// A tuck-and-roll bench, with the top of its back at the origin.
MeshData Bench(float halfWidth, Upholstery cloth) {
    // As z, y and how far a pleat sinks the point.
    const Vector3 profile[] = {{0.62f, -0.56f, 0},  {0.65f, -0.42f, 0}, {0.585f, -0.368f, 0}, {0.575f, -0.37f, 1},
                               {0.2f, -0.42f, 1},   {0.14f, -0.24f, 1}, {0.085f, -0.085f, 1}, {0.087f, -0.075f, 0},
                               {0.07f, -0.025f, 0}, {0.02f, 0.005f, 0}, {-0.045f, -0.02f, 0}, {-0.05f, -0.1f, 0},
                               {0.04f, -0.56f, 0}};
    std::vector<Polyline> sections;
    // A pleat of 1 pulls the marked points 0.013 down and back, and a negative one swells them
    // out, as at the plain border.
    const auto add = [&](float x, float pleat, float scale) {
        Polyline& section = sections.emplace_back();
        for (const Vector3& point : profile) {
            // A scale below 1 draws the section towards this core. Points above -0.35 go to a back
            // at most 0.03 deep and lower ones to a cushion at most 0.55 deep, so each rounds off
            // on its own.
            const Vector2 core(std::min(point.x, point.y > -0.35f ? 0.03f : 0.55f), std::min(point.y, -0.08f));
            const Vector2 at = Lerp(core, Vector2(point), scale) - pleat * point.z * 0.013f;
            section.emplace_back(x, at.y, at.x);
        }
    };
    constexpr int Steps = 12;
    for (int i = 0; i <= Steps; ++i) add((halfWidth - 0.12f) * i / Steps, i % 2 == 0, 1);
    add(halfWidth - 0.112f, -0.6f, 1);
    add(halfWidth - 0.025f, -0.6f, 1);
    add(halfWidth, 0, 0.6f);
    // The last section is copied and drawn to a single point, which closes the bench's end.
    for (Vector3& point : sections.emplace_back(Polyline(sections.back()))) point = {halfWidth, -0.5f, 0.1f};

    MeshData bench = Skin(sections);
    // Relies on Skin keeping the vertices in section order, so it comes before Creased. Vertex 30
    // gives row 30 / 13 = 2 and point 30 % 13 = 4, a pleated point of a sunk row, so it takes the
    // insert colour at 0.68.
    for (size_t i = 0; i < bench.positions.size(); ++i) {
        const size_t row = i / std::size(profile);
        const bool pleated = row <= Steps && profile[i % std::size(profile)].z > 0;
        bench.colors.push_back(pleated ? (cloth.insert * (row % 2 ? 1 : 0.68f)).WithAlpha(1) : cloth.main);
    }
    return Flipped(Creased(bench, 70));
}

// The door cards and the carpet, hung from the edge of the opening.
void AddTub(const Polyline& edge, Upholstery cloth, Workshop& shop) {
    const Graph floor = FloorLine(shop.car, 0.33f);
    // Each band is one ring of the tub: a factor for the edge's x, a drop below the edge, and a
    // colour. Bands 0.005 apart make the colour change sharply, and the factor 0 brings the carpet
    // to the middle of the car.
    const std::pair<Vector2, Color> bands[] = {{{1, 0}, cloth.main},
                                               {{0.965f, 0.012f}, cloth.main},
                                               {{0.96f, 0.11f}, cloth.main},
                                               {{0.955f, 0.115f}, cloth.insert},
                                               {{0.955f, 0.26f}, cloth.insert},
                                               {{0.95f, 0.265f}, cloth.main},
                                               {{0.94f, 1}, cloth.main * 0.5f},
                                               {{0, 1}, cloth.main * 0.4f}};
    std::vector<Polyline> rings;
    std::vector<Color> colors;
    for (const auto& [place, color] : bands) {
        Polyline& ring = rings.emplace_back();
        for (const Vector3& point : edge) {
            // The floor line plus 0.075 is the least height, so a drop of 1 amounts to "down to
            // the carpet".
            ring.emplace_back(point.x * place.x, std::max(point.y - place.y, floor(point.z) + 0.075f), point.z);
            colors.push_back(color.WithAlpha(1));
        }
    }
    MeshData tub = Skin(rings);
    // One colour was pushed for each ring point, in the order in which Skin must lay out its
    // vertices.
    tub.colors = colors;
    shop.parts.AddPair(Coat::Details, ClearOfWells(Creased(tub, CreaseAngle), shop.car));
}

// The corner is the front right end of the tub's edge. The pad runs from side to side through a
// crest 0.01 under the foot of the windscreen's middle, so its top bows upwards.
void AddDashboard(Vector3 corner, Upholstery cloth, Workshop& shop) {
    Assembly& parts = shop.parts;
    const Vector3 middle(0, corner.y, corner.z), crest(0, shop.cabin->At(0, 0).y - 0.01f, corner.z);
    const Outline pad =
        Filleted(Outline{{-0.03f, -0.2f}, {0.05f, -0.18f}, {0.07f, -0.03f}, {0.12f, 0.035f}, {-0.01f, 0.02f}}, 0.025f,
                 2, Ends::Closed);
    const Vector3 half(corner.x * 0.94f, 0, 0);
    parts.Add(Coat::Interior, Sweep(pad, {middle - half, crest - half * 0.5f, crest + half * 0.5f, middle + half}),
              cloth.main);
    parts.Add(Coat::Chrome, Placed(RoundedBox({half.x * 1.9f, 0.055f, 0.02f}), middle + Vector3(0, -0.085f, -0.06f)));
    for (const float x : {-0.54f, -0.4f, -0.26f, 0.0f}) {
        const Vector3 at = middle + Vector3(x, -0.075f, -0.075f);
        parts.Add(Coat::Chrome, Placed(Lathe({{0.05f, -0.02f}, {0.048f, 0.006f}, {0.04f, 0}}, 10), at, {-90, 0, 0}));
        parts.Add(Coat::Details, Placed(Lathe({{0.042f, 0.002f}, {0, 0.002f}}, 10), at, {-90, 0, 0}));
        // Each needle leans with its dial's x: at -0.54 the tip lies 0.032 to the left and 0.025
        // up, while at 0 it stands upright.
        parts.Add(Coat::Lenses,
                  Tube({at - Axis::Forward * 0.004f, at + Vector3(x * 0.06f, 0.025f, -0.004f)}, 0.003f, 3),
                  Color::Rgb(0xFF7A1A));
    }

    const Vector3 hub = middle + Vector3(-0.4f, -0.035f, -0.3f), tilt(-62, 0, 0);
    Polyline rim;
    for (const Vector2& point : Circle(0.175f, 20)) rim.emplace_back(point.x, 0, point.y);
    parts.Add(Coat::Interior, Placed(Tube(rim, 0.014f, 5, Ends::Closed), hub, tilt), cloth.insert);
    MeshData boss = Lathe({{0.025f, -0.32f}, {0.028f, -0.08f}, {0.05f, -0.04f}, {0.04f, -0.02f}, {0, -0.012f}}, 8);
    // A spoke ends on a point of the rim, and the remainder turns 19 + 1 into point 0 of the 20.
    // Rim and boss share one hub and tilt, so they still meet once placed.
    for (const size_t spoke : {4, 11, 19})
        boss.Append(Tube({{0, -0.04f, 0}, rim[(spoke + 1) % rim.size()]}, 0.009f, 4));
    parts.Add(Coat::Chrome, Placed(boss, hub, tilt));

    const Vector3 stalk = shop.cabin->At(0, 0.95f), glass = stalk + Vector3(0, -0.07f, -0.03f);
    parts.Add(Coat::Chrome, Tube({stalk - Axis::Up * 0.01f, glass}, 0.006f, 4));
    parts.Add(Coat::Chrome, Placed(Extrude(RoundedRectangle({0.22f, 0.055f}, 0.02f, 2), 0.014f), glass));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 die = glass + Vector3(side * 0.03f, side * 0.015f - 0.13f, 0);
        parts.Add(Coat::Interior, Tube({glass, die}, 0.002f, 3), cloth.insert);
        parts.Add(Coat::Interior, Placed(RoundedBox(Vector3(0.05f)), die, {30, side * 35, 25}), cloth.insert);
    }
}

} // namespace

void AddInterior(const Element& element, Workshop& shop) {
    if (!shop.cabin) throw element.Fault("The interior comes after the cabin");
    const Upholstery cloth{element.Get<Color>("color"), element.Get<Color>("insert")};
    const Vector2 span = element.Get<Vector2>("span");

    Polyline foot;
    for (int i = 0; i <= 90; ++i) foot.push_back(shop.cabin->At(i / 30.0f, 0) * Vector3(0.992f, 1, 1));
    // The plan is in z and x, as seen from above. It reaches 0.1 past the middle line, so that no
    // strip of deck is left along x = 0.
    Outline plan{{foot.back().z, -0.1f}, {foot.front().z, -0.1f}};
    for (const Vector3& point : Thinned(foot, 0.003f)) plan.emplace_back(point.z, point.x);
    // What is left of the deck under the glass is the top of the dashboard and the parcel shelf.
    MeshData deck = StampOut(shop.shell.skin, plan, Views::Top.FromCar(), 0.5f);
    StampOut(deck, {{span.x, -1}, {span.y, -1}, {span.y, 2}, {span.x, 2}}, Views::Top.FromCar());
    shop.parts.AddPair(Coat::Details, deck, (cloth.main * 0.7f).WithAlpha(1));

    Polyline edge;
    for (size_t i = 0; i + 1 < foot.size(); ++i) {
        const Vector3 &from = foot[i], &to = foot[i + 1];
        for (int step = 0; step < 4; ++step) {
            const Vector3 point = Lerp(from, to, step / 4.0f);
            if (point.z <= span.y && point.z >= span.x && (edge.empty() || glm::distance(point, edge.back()) > 0.14f))
                edge.push_back(point);
        }
    }
    if (edge.empty()) throw element.Fault("'span' lies outside the cabin");
    // The samples need not land on the ends of the span, so the outer points are moved there to
    // meet the cut in the deck.
    edge.front().z = span.y;
    edge.back().z = span.x;
    const Vector3 corner = edge.front();
    // Both ends are taken to the middle line, so that the tub also closes across the front and the
    // back.
    edge.insert(edge.begin(), {0, corner.y, span.y + 1e-3f});
    edge.push_back({0, edge.back().y + 0.04f, span.x - 1e-3f});
    AddTub(edge, cloth, shop);
    AddDashboard(corner, cloth, shop);

    for (const float z : element.Get<std::vector<float>>("seats")) {
        const Well well(shop.car, false);
        // A bench that reaches behind the front of the rear well has to fit between the wells. It
        // also keeps only 0.62 of its height, so its lowest point rises from 0.56 to about 0.35
        // below the top.
        const bool overAxle = z - 0.05f < well.hub.z + well.halfLength;
        // The edge's last point closes the tub at x = 0, so the rear width comes from the one
        // before it.
        const float halfWidth = overAxle ? well.innerX - 0.01f : std::min(corner.x, edge.end()[-2].x) * 0.93f;
        const Vector3 top(0, shop.cabin->At(1.3f, 0).y + 0.07f, z);
        shop.parts.AddPair(Coat::Interior, Placed(Bench(halfWidth, cloth), top, {}, {1, overAxle ? 0.62f : 1, 1}));
    }
}

void AddCargo(const Element& element, Workshop& shop) {
    if (!shop.isBed) throw element.Fault("<Cargo> belongs in a <Bed>");
    const Figure hold = ReadFigures(element, Ends::Closed).front();
    // The edge is found on the form, which Cut leaves alone, so walls and moulding fit the
    // opening.
    const Track edge = shop.shell.Project(hold);
    shop.shell.Cut(hold);
    const float underside = shop.car.bed->pivot.y, floor = underside + 0.03f;
    Polyline foot = edge.points;
    for (Vector3& point : foot) point.y = floor;
    // AddPair mirrors what it is given, so a mesh that spans x = 0 is first cut down to one half.
    const auto addHalf = [&](Coat coat, MeshData mesh, Color color) {
        CutOut(mesh, [](Vector3 point) { return point.x; });
        shop.parts.AddPair(coat, ClearOfWells(mesh, shop.car), color);
    };
    addHalf(Coat::Paint, Loft({edge.points, foot}, Ends::Closed), {});
    shop.parts.Add(Coat::Chrome, Moulding(edge, {0.03f, 0.008f}));

    const Vector2 size = hold.Size();
    const float z = hold.Center().x;
    constexpr int Planks = 5;
    // Five planks to a side: a hold 1.5 wide gives planks of 0.15, centred at 0.075, 0.225 and so
    // on.
    const float plank = size.y / 2 / Planks;
    for (int i = 0; i < Planks; ++i) {
        const Color wood = (element.Get("color", Color::Rgb(0xA8692F)) * (i % 2 ? 0.85f : 1)).WithAlpha(1);
        addHalf(Coat::Details, Placed(RoundedBox({plank, 0.02f, size.x}), {(i + 0.5f) * plank, floor - 0.01f, z}),
                wood);
        // The strips cover the joints and stand 0.005 above the planks. The one at x = 0 is halved
        // and made whole again by the mirror.
        addHalf(Coat::Chrome, Placed(RoundedBox({0.022f, 0.01f, size.x}), {i * plank, floor, z}), {});
    }

    std::vector<Polyline> sections;
    for (const Vector3& sill : shop.shell.sill)
        sections.push_back({{0, underside, sill.z}, {sill.x - 0.03f, underside, sill.z}, sill});
    shop.parts.AddPair(Coat::Underside, ClearOfWells(Loft(sections), shop.car), Color::Rgb(0x4B4C51));
    // The sill runs from back to front, so front() is the rear end. Each plate is set 0.03 inwards
    // from its end.
    for (const auto& [sill, way] : {std::pair(shop.shell.sill.front(), 1.0f), {shop.shell.sill.back(), -1.0f}}) {
        const Vector3 size(sill.x * 1.96f, underside - sill.y, 0.004f);
        shop.parts.Add(Coat::Underside, Placed(RoundedBox(size), {0, sill.y + size.y / 2, sill.z + way * 0.03f}),
                       Color::Rgb(0x4B4C51));
    }
}

} // namespace rz::content
