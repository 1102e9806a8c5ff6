/*
 * Adds the bolted-on extras of a car. The functions that take an element each read its settings,
 * find their footing on the shell with Require or SillAt, and add simple lathed, swept and boxed
 * shapes there. Their meshes go into shop.parts, except those of the siren, visors, coolers and
 * feelers, which become separate entries in shop.nodes. The shell's form and sill must be ready
 * before these run, and AddBoltOns also looks at shop.cabin.
 */
#include <algorithm>

#include "content/cars/Wells.h"
#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

// A peak over the windscreen; the ribbed one is longer and dips to a point.
Assembly Visor(const CabinForm& cabin, bool ribbed) {
    // Here u runs from the middle of the windscreen round towards the side, and out from the
    // glass, 0, to the visor's lip, 1. The drop grows with the square of out, so the visor leaves
    // the glass level and curls down.
    const auto at = [&](float u, float out) {
        // The length shrinks to nothing at u = 1.04, and the max keeps the root real beyond that.
        // At the last column, u = 1.03, the fade is about 0.19, so the plain visor's 0.22 is down
        // to 0.043.
        const float fade = glm::sqrt(std::max(0.0f, 1 - glm::pow(u / 1.04f, 4.0f)));
        const float length = (ribbed ? 0.3f - 0.07f * u : 0.22f) * fade;
        return cabin.At(u, 1.05f) + Vector3(0.02f * u, 0.012f - (0.03f + length * 0.18f) * out * out, length * out);
    };
    std::vector<Polyline> rows;
    // The lip comes first, because the chrome edge below is laid along rows.front().
    for (const float out : {1.0f, 0.7f, 0.35f, 0.0f}) {
        Polyline& row = rows.emplace_back();
        for (const float u : {0.0f, 0.2f, 0.4f, 0.6f, 0.75f, 0.87f, 0.96f, 1.03f}) row.push_back(at(u, out));
    }
    Assembly visor;
    visor.AddPair(Coat::Paint, TwoSided(Loft(rows)));
    visor.AddPair(Coat::Chrome, Tube(rows.front(), 0.007f, 4));
    for (const float u : ribbed ? std::vector{0.01f, 0.3f, 0.6f} : std::vector{0.01f})
        visor.AddPair(Coat::Chrome, Tube({at(u, 0), at(u, 0.5f), at(u, 1)}, 0.007f, 4));
    return visor;
}

// An evaporative cooler, hung in the passenger's window.
Assembly Cooler(const CabinForm& cabin, bool streamlined) {
    const Vector3 window = cabin.At(1.22f, 0.8f), at = window + Vector3(0.125f, 0, 0);
    const Outline drum{{0, -0.24f}, {0.06f, -0.23f}, {0.09f, -0.19f}, {0.092f, 0}, {0.092f, 0.17f}};
    const Outline rocket{{0, -0.36f}, {0.04f, -0.28f}, {0.075f, -0.15f}, {0.092f, 0.02f}, {0.092f, 0.17f}};
    // The intake starts at 0.15 with a radius of 0.096, over the end of the body, which reaches
    // 0.17 at 0.092. The overlap hides the joint.
    const Outline intake{{0.096f, 0.15f},
                         {0.098f, 0.19f},
                         {0.08f, 0.225f},
                         {0.068f, 0.22f},
                         {0.06f, 0.17f},
                         {0.03f, 0.18f},
                         {0, streamlined ? 0.28f : 0.2f}};
    Assembly cooler;
    cooler.Add(Coat::Paint, Placed(Lathe(streamlined ? rocket : drum, 12), at, {90, 0, 0}));
    cooler.Add(Coat::Paint, Placed(RoundedBox({0.12f, 0.05f, 0.26f}), window + Vector3(0.02f, 0.02f, 0)));
    cooler.Add(Coat::Chrome, Placed(Lathe(intake, 12), at, {90, 0, 0}));
    cooler.Add(Coat::Chrome, Tube({at, cabin.At(1.22f, 0)}, 0.006f, 4));
    return cooler;
}

} // namespace

void AddSpare(const Element& element, Workshop& shop) {
    // A lathe's axis is y. The turn of -78 points it to the rear and leaves it tipped 12 degrees
    // upwards, and cover, cap and band share it to stay concentric.
    const Vector3 at = element.Get<Vector3>("at"), facing(-78, 0, 0);
    const Outline cover{{0, -0.08f},    {0.3f, -0.08f},  {0.315f, -0.05f}, {0.315f, 0.04f},
                        {0.29f, 0.08f}, {0.22f, 0.095f}, {0.15f, 0.08f}};
    shop.parts.Add(Coat::Paint, Placed(Lathe(cover, 24), at, facing));
    const Outline cap{{0.165f, 0.08f}, {0.15f, 0.098f}, {0.13f, 0.09f}, {0.08f, 0.118f}, {0.03f, 0.125f}, {0, 0.16f}};
    shop.parts.Add(Coat::Chrome, Placed(Lathe(cap, 16), at, facing));
    // The band's edges, at 0.314, lie just under the cover's 0.315, and its middle swells to
    // 0.326, so no gap shows.
    shop.parts.Add(Coat::Chrome, Placed(Lathe({{0.314f, -0.05f}, {0.326f, -0.005f}, {0.314f, 0.04f}}, 24), at, facing));
    const Vector3 tray = at + Vector3(0, -0.28f, 0.04f);
    shop.parts.Add(Coat::Paint, Placed(RoundedBox({1.2f, 0.05f, 0.36f}, 0.02f), tray));
    const Polyline guard{{0.64f, 0, 0.2f}, {0.62f, 0, -0.2f}, {-0.62f, 0, -0.2f}, {-0.64f, 0, 0.2f}};
    shop.parts.Add(Coat::Chrome,
                   Placed(Sweep(Ellipse({0.028f, 0.05f}, 8), Filleted(guard, 0.14f, 3), {.creaseAngle = 80}), tray));
}

void AddSpoiler(const Element& element, Workshop& shop) {
    const Vector2 at = element.Get<Vector2>("at");
    const float height = element.Get("height", 0.0f);
    // The deck's surface at a distance x from the middle line. A miss is reported as the element's
    // fault.
    const auto deck = [&](float x) { return shop.shell.Require(element, Views::Top, {at.x, x}).point; };
    const Outline wing{{-0.11f, 0}, {0.1f, 0.012f}, {0.12f, 0.04f}, {-0.02f, 0.028f}, {-0.09f, 0.018f}};
    const Outline ducktail{{-0.14f, -0.01f}, {0.05f, -0.03f}, {0.09f, 0.085f}, {0.075f, 0.09f}, {-0.02f, 0.03f}};
    Polyline path;
    for (int i = -4; i <= 4; ++i) {
        // Both sides read the deck on the right and the left is mirrored, so the wing is
        // symmetrical. With at.y = 0.6, i = -3 reads x = 0.45 and places the point at -0.45.
        path.push_back(deck(glm::abs(at.y * i / 4)) * Vector3(i < 0 ? -1 : 1, 1, 1));
        // A raised wing is straight, at one height above the middle of the deck. Without a height
        // the path keeps to the deck's own curve.
        if (height > 0) path.back().y = deck(0).y + height;
    }
    shop.parts.Add(Coat::Paint, Sweep(height > 0 ? wing : ducktail, path, {.ups = {Axis::Up}}));
    if (height == 0) return;
    // The strut starts 0.03 under the deck and ends 0.01 above the wing's path, so both ends are
    // buried.
    const Vector3 foot = deck(at.y * 0.65f), top(foot.x, path[0].y + 0.01f, foot.z);
    shop.parts.AddPair(Coat::Paint, Sweep(Ellipse({0.012f, 0.06f}, 8), {foot + Vector3(0, -0.03f, 0.04f), top},
                                          {.ups = {Axis::Forward}}));
}

void AddSidePipes(const Element&, Workshop& shop) {
    const Well front(shop.car, true), rear(shop.car, false);
    // The pipe stops ahead of the rear well, or ahead of the sill's rear end if that is further
    // forward.
    const float end = std::max(rear.hub.z + rear.halfLength + 0.12f, shop.shell.sill.front().z + 0.1f);
    const Vector3 out(0.045f, -0.005f, 0);
    const Vector3 from = shop.shell.SillAt(front.hub.z - front.halfLength - 0.1f) + out,
                  to = shop.shell.SillAt(end) + out;
    // The pipe comes out from under the body behind the front wheel, follows the sill, and turns
    // outwards at the rear.
    const Polyline pipe{from + Vector3(-0.2f, 0, 0.03f), from, to + Axis::Forward * 0.1f,
                        to + Vector3(0.07f, 0, -0.03f)};
    shop.parts.AddPair(Coat::Chrome, Tube(Filleted(pipe, 0.08f, 3), 0.034f, 8));
    shop.parts.AddPair(Coat::Chrome, Tube({Lerp(from, to, 0.18f), Lerp(from, to, 0.72f)}, 0.047f, 10));
    // Each band is 0.024 of the run long and stands 0.004 proud of the sleeve, which spans 0.18 to
    // 0.72 and so lies under all three.
    for (const float along : {0.24f, 0.45f, 0.66f})
        shop.parts.AddPair(Coat::Paint,
                           Tube({Lerp(from, to, along - 0.012f), Lerp(from, to, along + 0.012f)}, 0.051f, 10));
}

void AddRack(const Element& element, Workshop& shop) {
    const Vector2 span = element.Get<Vector2>("span");
    const float x = element.Get("x", 0.48f);
    const auto roof = [&](float along) {
        return shop.shell.Require(element, Views::Top, {Lerp(span.x, span.y, along), x}).point;
    };
    const Vector3 up(0, 0.085f, 0);
    shop.parts.AddPair(
        Coat::Chrome,
        Tube(Filleted(Polyline{roof(0), roof(0.04f) + up, roof(0.5f) + up, roof(0.96f) + up, roof(1)}, 0.05f, 2),
             0.012f, 6));
    for (const float along : {0.2f, 0.8f}) {
        // One tube makes the whole crossbar, up from the right foot and down to the left, so it
        // goes in with Add and not AddPair.
        const Vector3 foot = roof(along), across(-1, 1, 1);
        shop.parts.Add(Coat::Chrome, Tube({foot, foot + up, (foot + up) * across, foot * across}, 0.01f, 6));
    }
    // The board's middle is 1.4 * 0.085 = 0.119 above the roof, which leaves its half thickness of
    // 0.025 about level with the top of the crossbars.
    const Vector3 middle = roof(0.5f) + up * 1.4f;
    const Outline board = Spline({{{0, 1.2f}, true},
                                  {{-0.2f, 0.7f}},
                                  {{-0.27f, -0.1f}},
                                  {{-0.13f, -1.1f}, true},
                                  {{0.13f, -1.1f}, true},
                                  {{0.27f, -0.1f}},
                                  {{0.2f, 0.7f}}},
                                 4, Ends::Closed);
    const Vector3 at(0.12f, middle.y, middle.z + 0.1f);
    shop.parts.Add(Coat::Paint, Placed(Extrude(board, 0.05f, 0.02f, 2), at, {90, 0, 0}));
    // At 0.053 the stripe is a little thicker than the board, so it shows on the surface.
    shop.parts.Add(Coat::Details, Placed(RoundedBox({0.07f, 0.053f, 2.14f}), at), Color::Rgb(0xF1E6C8));
    shop.parts.Add(Coat::Paint, Placed(Extrude({{0, 0}, {0.2f, 0}, {0.02f, 0.16f}, {-0.05f, 0.17f}}, 0.012f),
                                       at + Vector3(0, 0.02f, -0.98f), {0, -90, 0}));
}

void AddSiren(const Element& element, Workshop& shop) {
    const float z = element.Get<float>("z");
    const Vector3 at = shop.shell.Require(element, Views::Top, {z, 0}).point + Axis::Up * 0.04f;
    Assembly siren;
    siren.Add(Coat::Chrome, Placed(RoundedBox({1.2f, 0.03f, 0.24f}, 0.012f), at));
    siren.Add(Coat::Chrome, Placed(RoundedBox({0.26f, 0.13f, 0.22f}, 0.02f), at + Axis::Up * 0.07f));
    // This insert is 0.226 deep in a housing of 0.22, so it stands out by 0.003 at front and back.
    siren.Add(Coat::Details, Placed(RoundedBox({0.2f, 0.07f, 0.226f}), at + Axis::Up * 0.075f));
    const Vector3 foot = shop.shell.Require(element, Views::Top, {z, 0.6f}).point;
    siren.AddPair(Coat::Chrome, Sweep(RoundedRectangle({0.02f, 0.14f}, 0),
                                      {foot - Axis::Up * 0.01f, at + Axis::Right * 0.54f}, {.ups = {Axis::Forward}}));
    std::vector<Vector3> flares;
    for (const auto& [x, color] : {std::pair(-0.36f, Color::Rgb(0xE01418)), {0.36f, Color::Rgb(0x1440E8)}}) {
        flares.push_back(at + Vector3(x, 0.16f, 0));
        siren.Add(Coat::Lenses, Placed(RoundedBox({0.45f, 0.125f, 0.22f}, 0.045f, 2), at + Vector3(x, 0.07f, 0)),
                  color);
    }
    // The siren stays out of shop.parts to be a node of its own, with its flare markers as a
    // child.
    shop.nodes.push_back({.name = "siren", .children = siren.Nodes("siren")});
    shop.nodes.back().children.push_back(Markers("sirenFlare", flares));
}

void AddBoltOns(Workshop& shop) {
    ModelData visors{.name = "visors"}, coolers{.name = "coolers"};
    // The style doubles as the bool for ribbed or streamlined, and numbers the node. Without a
    // cabin the loop doesn't run and both groups stay empty; a roofless car gets visors but no
    // coolers.
    for (int style = 0; shop.cabin && style < 2; ++style) {
        visors.children.push_back(Visor(*shop.cabin, style).PaintedNode(fmt::format("visor{}", style)));
        if (!shop.roofless)
            coolers.children.push_back(Cooler(*shop.cabin, style).PaintedNode(fmt::format("cooler{}", style)));
    }

    MeshData feelers;
    const Well front(shop.car, true), rear(shop.car, false);
    // One feeler goes behind the front well and one ahead of the rear well, but never within 0.06
    // of the sill's rear end.
    for (const float z : {front.hub.z - front.halfLength - 0.06f,
                          std::max(rear.hub.z + rear.halfLength + 0.06f, shop.shell.sill.front().z + 0.06f)}) {
        const Vector3 root = shop.shell.SillAt(z), reach(0.26f, -0.08f, -0.05f);
        // The short thick tube is the mount, begun a little inside the sill. The wire is four
        // times as long as the part that shows.
        feelers.Append(Tube({root - reach * 0.05f, root + reach * 0.25f}, 0.009f, 5));
        feelers.Append(Tube({root, root + reach}, 0.0035f, 4));
    }
    shop.nodes.insert(
        shop.nodes.end(),
        {visors, coolers, {.name = "curbFeelers", .mesh = WithMirror(feelers), .material = MaterialOf(Coat::Chrome)}});
}

} // namespace rz::content
