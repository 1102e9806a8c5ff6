/*
 * Makes lamps and fits them to the body. AddLamp and AddPopUps turn figures into Lamp values, and
 * Mount builds bezel, housing, lens and lit glass from rings that Lamp::Rings draws. The height of
 * each ring point comes from the lamp's seat function, which is how one routine serves flat, round
 * and panel-hugging lamps. Kinds with a lit coat also leave a flare position in the Assembly's
 * flares, keyed by that coat.
 */
#include "content/cars/Workshop.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

// Without a lit coat a lamp is only coloured glass, with no glowing mesh and no flare.
struct Kind {
    std::string_view name;
    Color lens;
    std::optional<Coat> lit;
    Color glow;
};

// AddPopUps takes Kinds[0] as its headlamp, so that entry has to stay first.
constexpr Kind Kinds[] = {
    {"head", Color::Rgb(0xF4FAFF), Coat::FrontLit, Color::Rgb(0xFFF4D8)},
    {"brake", Color::Rgb(0xC4040A), Coat::BrakeLit, Color::Rgb(0xFF2418)},
    {"reverse", Color::Rgb(0xDADCDC), Coat::ReverseLit, Colors::White},
    {"amber", Color::Rgb(0xF08A14)},
    {"red", Color::Rgb(0xB00C12)},
    {"clear", Color::Rgb(0xF4FAFF)},
};

// Filled by position in AddLamp and AddPopUps, so the order of the fields matters.
struct Lamp {
    Figure figure;
    Kind kind;
    // The height in the figure's view at which a point of it is mounted.
    std::function<float(Vector2)> seat;
    float bezel = 0.012f;
    float dome = 0.012f;
    // How far a painted housing runs back from the bezel.
    float pod = 0;
    // How far the bezel reaches back to meet a sloping panel.
    float can = 0.07f;

    // Each ring is the outline drawn in by x and raised by y.
    MeshData Rings(const Outline& rings) const {
        const Vector2 center = figure.Center(), half = figure.Size() / 2.0f;
        const Outline outline = Divided(Anticlockwise(figure.points), 0.13f, Ends::Closed);
        std::vector<Polyline> sections;
        for (const Vector2& ring : rings) {
            Polyline& section = sections.emplace_back();
            for (const Vector2& point : outline) {
                // Each axis is scaled so that its edge moves in by ring.x: with halves of 0.1 and
                // 0.05, an inset of 0.01 scales by 0.9 and 0.8. A negative inset grows the
                // outline.
                const Vector2 at = center + (point - center) * (half - ring.x) / half;
                section.emplace_back(at, seat(at) + ring.y);
            }
        }
        MeshData mesh = Skin(sections, Ends::Closed);
        mesh.Transform(Matrix4(figure.view.ToCar()));
        return mesh;
    }
};

void Mount(const Lamp& lamp, Assembly& parts) {
    const auto add = [&](Coat coat, const MeshData& mesh) {
        const MeshData shaded = Creased(mesh, 65);
        lamp.figure.whole ? parts.Add(coat, shaded) : parts.AddPair(coat, shaded);
    };
    // Reach is the smaller half size, the furthest an inset can go before the outline turns inside
    // out.
    const float b = lamp.bezel, reach = std::min(lamp.figure.Size().x, lamp.figure.Size().y) / 2;
    add(Coat::Chrome, lamp.Rings({{-b, -lamp.can}, {-b, 0}, {-b * 0.45f, b * 0.6f}, {0, 0}}));
    if (lamp.pod > 0)
        add(Coat::Paint,
            lamp.Rings(
                {{reach * 0.5f, -lamp.pod}, {-b * 0.6f, -lamp.pod * 0.5f}, {-b - 0.008f, -0.04f}, {-b, -0.012f}}));

    // Bands of light and dark stand in for the reflector behind the glass, which shows the sky upside down.
    constexpr Vector2 Bands[] = {{0, 0.3f}, {0.1f, 1}, {0.36f, 0.92f}, {0.62f, 0.7f}, {0.76f, 1}, {1, 1}};
    // Maps 0 at the rim to 1 at the middle onto a parabola: halfway in, the glass already has 0.75
    // of its full height.
    const auto dome = [&](float inwards) { return Vector2(reach * inwards, lamp.dome * inwards * (2 - inwards)); };
    Outline rings;
    for (const Vector2& band : Bands) rings.push_back(dome(band.x));
    MeshData lens = lamp.Rings(rings);
    for (size_t i = 0; i < lens.positions.size(); ++i) {
        // Each ring has the same number of vertices, in ring order, so the index gives the band:
        // with 6 rings of 20, vertex 47 gives 47 * 6 / 120 = 2. Creased comes later, in add.
        const Vector2 band = Bands[i * rings.size() / lens.positions.size()];
        const float height = (lens.positions[i].y - lamp.figure.Center().y) / lamp.figure.Size().y * 2;
        // Only the bands at 0.36 and 0.62 are shaded, down to 0.4 of their brightness towards the
        // top.
        const float shade = band.x > 0.3f && band.x < 0.7f ? 1 - 0.6f * SmoothStep(-0.15f, 0.35f, height) : 1;
        lens.colors.push_back((lamp.kind.lens * band.y * shade).WithAlpha(1));
    }
    add(Coat::Lenses, lens);

    if (!lamp.kind.lit) return;
    // Holds the lit glass just in front of the lens, which would otherwise hide it or flicker
    // through.
    const Vector2 proud(0, 0.002f + lamp.dome * 0.1f);
    MeshData lit = lamp.Rings({dome(0) + proud, dome(0.5f) + proud, dome(1) + proud});
    for (const Color color :
         {(lamp.kind.glow * 0.8f).WithAlpha(1), lamp.kind.glow, Lerp(lamp.kind.glow, Color::Rgb(0xFFF4D0), 0.5f)})
        lit.colors.insert(lit.colors.end(), lit.positions.size() / 3, color);
    add(*lamp.kind.lit, lit);
    const Vector2 center = lamp.figure.Center();
    const Vector3 flare = lamp.figure.view.ToCar() * Vector3(center, lamp.seat(center) + lamp.dome + 0.03f);
    // Lamps that stand side by side share one flare.
    std::vector<Vector3>& flares = parts.flares[*lamp.kind.lit];
    if (!flares.empty() && glm::distance(flares.back(), flare) < 0.45f) return;
    // The mirrored flare goes in first, so that back() is the unmirrored one when the next lamp is
    // compared with it.
    if (!lamp.figure.whole) flares.push_back(flare * Vector3(-1, 1, 1));
    flares.push_back(flare);
}

const Kind& ReadKind(const Element& element) {
    for (const Kind& kind : Kinds) {
        if (kind.name == element.Get<std::string>("kind")) return kind;
    }
    throw element.Fault("'kind' is head, brake, reverse, amber, red or clear");
}

} // namespace

void AddLamp(const Element& element, Workshop& shop) {
    for (const Figure& figure : ReadFigures(element, Ends::Closed)) {
        // A miss gives -10, low enough never to raise the highest point and to fail the test in
        // seat.
        const auto height = [&](Vector2 point) {
            const auto hit = shop.shell.Find(figure.view, point);
            return hit ? glm::dot(hit->point, figure.view.out) : -10;
        };
        const float middle = glm::dot(shop.shell.Require(element, figure.view, figure.Center()).point, figure.view.out);
        float highest = middle;
        for (const Vector2& point : figure.points) highest = std::max(highest, height(point));
        // A round lamp looks straight ahead; any other follows the panel.
        const bool straight = element.Get("straight", element.Has("radius"));
        const float lift = element.Get("lift", 0.006f);
        const auto seat = [&](Vector2 point) {
            // Where the panel misses or lies over 0.25 behind the middle, the rim stays at the
            // middle's height and doesn't plunge after it.
            return lift + (straight ? highest : height(point) < middle - 0.25f ? middle : height(point));
        };
        // A round lamp bulges by 0.16 of its width, so 0.2 across gives 0.032.
        const float dome = element.Has("radius") ? figure.Size().x * 0.16f : 0.01f;
        Mount({figure, ReadKind(element), seat, element.Get("bezel", 0.012f), element.Get("dome", dome),
               element.Get("pod", 0.0f)},
              shop.parts);
    }
}

void AddPopUps(const Element& element, Workshop& shop) {
    const Figure lid = ReadFigures(element, Ends::Closed).front();
    const Vector2 center = lid.Center(), half = lid.Size() / 2.0f;
    // In the top view the figure's x is the car's z, so this is the middle of the lid's rear edge,
    // moved to x = 0 to serve both lids.
    const Vector3 hinge =
        shop.shell.Require(element, Views::Top, {center.x - half.x, center.y}).point * Vector3(0, 1, 1);
    const Vector3 nose = shop.shell.Require(element, Views::Top, {center.x + half.x, center.y}).point - hinge;
    const MeshData cover = shop.shell.Cut(lid);
    const Vector3 sink(0, -0.16f, 0);
    shop.parts.AddPair(Coat::Underside, Placed(cover, sink));
    shop.parts.AddPair(Coat::Underside, Wall(shop.shell.Project(lid).points, lid.view, -sink.y));

    // The lamps are made standing open, and folded away.
    const Vector3 brow = Euler(PopUpOpenAngle, 0, 0) * nose;
    Assembly open;
    const Outline cheek{{0.01f, -0.02f}, {brow.z - 0.01f, -0.03f}, {brow.z - 0.01f, brow.y - 0.03f}};
    open.AddPair(Coat::Details, Placed(Extrude(cheek, half.y * 1.94f), {center.y, 0, 0}, {0, -90, 0}));
    for (const float side : {-0.48f, 0.48f}) {
        Figure lamp{Views::Front, RoundedRectangle({half.y * 0.8f, brow.y * 0.54f}, 0.012f, 2), Ends::Closed};
        for (Vector2& point : lamp.points) point += Vector2(center.y + side * half.y, brow.y * 0.42f);
        Mount({lamp, Kinds[0], [&](Vector2) { return brow.z - 0.008f; }, 0.006f, 0.006f, 0, 0.004f}, open);
    }
    // Undoes the opening turn, then moves from the hinge to the car's coordinates. The flares are
    // not part of the meshes and need the same.
    const Matrix4 folded = Compose(hinge, Euler(-PopUpOpenAngle, 0, 0));
    for (auto& [coat, mesh] : open.meshes) mesh.Transform(folded);
    for (Vector3& flare : open.flares[Coat::FrontLit]) flare = TransformPoint(folded, flare);
    // The cover was cut from the closed body and already lies folded, so it is added only after
    // the others are turned.
    open.AddPair(Coat::Paint, cover);
    shop.nodes.push_back(open.PaintedNode("popUps"));
    // The node's origin goes to the hinge, so that turning the node swings the lids about it.
    MoveOrigin(shop.nodes.back(), hinge);
}

} // namespace rz::content
