/*
 * Builds the upper part of a car from its <Window> and <Rail> elements: glass, frames, posts,
 * lining and painted metal. The work starts on one flat sheet in stretched (u, v) that covers the
 * right side. Windows are stamped out of it in turn, and what is left becomes the metal, so the
 * windows must come before the metal. The Shaped functions carry flat meshes and lines onto the
 * CabinForm.
 */
#include <algorithm>

#include "content/cars/Workshop.h"
#include "content/modelling/Baking.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {
namespace {

// Windows are cut from a flat sheet of (u, v), stretched so that a circle on it is about round on the car.
constexpr Vector2 Stretch{1.2f, 0.5f};

MeshData FlatSheet() {
    std::vector<float> us{0, 0.17f, 0.34f, 0.5f, 0.63f, 0.74f, 0.83f, 0.9f, 0.955f, 1, 1.1f, 1.23f, 1.36f};
    // Mirrors the columns about u = 1.5, so that 0.17 gives 2.83. The loop runs over a reversed
    // copy, since the vector grows meanwhile. The middle column is then put between the halves,
    // which makes 27.
    for (const float u : std::vector(us.rbegin(), us.rend())) us.push_back(3 - u);
    us.insert(us.begin() + us.size() / 2, 1.5f);
    std::vector<Polyline> rows;
    for (const float v : {-0.05f, 0.25f, 0.5f, 0.75f, 1.0f, 1.06f, 1.14f, 1.24f, 1.36f, 1.5f, 1.66f, 1.83f, 2.0f}) {
        Polyline& row = rows.emplace_back();
        for (const float u : us) row.emplace_back(Vector2(u, v) * Stretch, 0);
    }
    return Skin(rows);
}

MeshData Shaped(MeshData sheet, const CabinForm& form) {
    // Divides the stretch out again to get (u, v) before asking the form. Normals are appended,
    // one for a point, so the sheet must arrive without them.
    for (Vector3& point : sheet.positions) {
        const Vector2 at = Vector2(point) / Stretch;
        sheet.normals.push_back(form.Normal(at.x, at.y));
        point = form.At(at.x, at.y);
    }
    return sheet;
}

Track Shaped(const Outline& line, Ends ends, const CabinForm& form) {
    // The line is divided finely first, because what is straight on the sheet is curved on the
    // car. Thinning then drops the points that the curve can spare.
    const Outline dense = Divided(line, 0.015f, ends);
    Polyline points;
    for (const Vector2& point : dense) points.push_back(form.At(point.x / Stretch.x, point.y / Stretch.y));
    Track track{.points = Thinned(points, 0.002f), .ends = ends};
    for (const Vector3& point : track.points) {
        // Finds the (u, v) of a kept point through its index in the dense line. This relies on
        // Thinned returning points exactly as they were given.
        const Vector2 at = dense[std::ranges::find(points, point) - points.begin()] / Stretch;
        track.normals.push_back(form.Normal(at.x, at.y));
    }
    return track;
}

void AddWindow(const Element& element, MeshData& sheet, Workshop& shop) {
    const CabinForm& form = *shop.cabin;
    Vector2 bottom = element.Get<Vector2>("u"), top = element.Get("top", bottom);
    const Vector2 v = element.Get("v", Vector2(0.04f, 0.97f));
    const bool windscreen = bottom.x < 0.5f, whole = bottom.x == 0 || bottom.y == 3;
    // A window that begins at the middle of the windscreen is carried over to the other side: 0 to
    // 0.9 becomes -0.9 to 0.9. At the back, 2.1 to 3 becomes 2.1 to 3.9. The outline then has no
    // edge along the middle, where the mirrored halves of the glass meet, and the frame goes round
    // both sides at once.
    if (bottom.x == 0) bottom.x = -bottom.y, top.x = -top.y;
    if (bottom.y == 3) bottom.y = 6 - bottom.x, top.y = 6 - top.x;
    Outline outline{{bottom.x, v.x}, {bottom.y, v.x}, {top.y, v.y}, {top.x, v.y}};
    for (Vector2& corner : outline) corner *= Stretch;
    outline = Filleted(outline, element.Get("round", 0.04f), 3, Ends::Closed);

    const MeshData pane = Swollen(Shaped(StampOut(sheet, outline), form), -0.003f);
    // Without a roof there is no lining or metal around the glass, so it gets two sides and its
    // frame is a round tube.
    shop.parts.AddPair(Coat::Glass, shop.roofless ? TwoSided(pane) : pane);
    const Track edge = Shaped(outline, Ends::Closed, form);
    const float frame = element.Get("frame", 0.024f);
    shop.Add({.whole = whole}, ReadCoat(element, Coat::Chrome),
             shop.roofless ? Tube(edge.points, frame * 0.6f, 6, Ends::Closed) : Moulding(edge, {frame, 0.008f}));
    for (const float u : element.Get<std::vector<float>>("posts", {})) {
        // The lean moves the head of a post along u: a post at 1.5 with a lean of 0.1 ends at 1.6.
        const float head = element.Get("lean", 0.0f) + u;
        const Track post = Shaped({Vector2(u, v.x) * Stretch, Vector2(head, v.y) * Stretch}, Ends::Open, form);
        shop.Add({.whole = u == 0}, Coat::Chrome, Tube(post.points, 0.008f, 5));
    }

    for (const float u : {-0.55f, 0.08f}) {
        if (!windscreen) break;
        // Points in front of the windscreen, lifted 0.016 off the surface so that the wipers do
        // not sink into the glass. Both wipers point towards growing u, which is why they are
        // added singly and not as a mirrored pair.
        const auto over = [&](float across, float up) {
            return form.At(u + across, up) + form.Normal(u + across, up) * 0.016f;
        };
        shop.parts.Add(Coat::Chrome, Tube({form.At(u, -0.04f), over(0.02f, 0.03f), over(0.3f, 0.15f)}, 0.005f, 4));
        shop.parts.Add(Coat::Details, Tube({over(0.13f, 0.11f), over(0.3f, 0.13f), over(0.47f, 0.14f)}, 0.005f, 4));
    }
}

} // namespace

void AddCabin(const Element& element, Workshop& shop) {
    // The form stands on the shell as it is at this moment, so the hull has to be there already.
    // It is kept in the workshop, where AddWindow and later steps find it.
    const CabinForm& form = shop.cabin.emplace(element, shop.shell);
    shop.roofless = element.Get("roofless", false);
    MeshData sheet = FlatSheet();
    element.ForEachChild([&](const Element& child) {
        if (child.Tag() == "Window") return AddWindow(child, sheet, shop);
        if (child.Tag() != "Rail") throw child.Fault("Expected <Window> or <Rail>");
        const Vector2 u = child.Get<Vector2>("u");
        const float v = child.Get<float>("v");
        const Track rail = Shaped({Vector2(u.x, v) * Stretch, Vector2(u.y, v) * Stretch}, Ends::Open, form);
        shop.parts.AddPair(ReadCoat(child, Coat::Chrome), Moulding(rail, {0.016f, 0.01f}));
    });
    if (shop.roofless) return;

    // Must be shaped before the paint is cut out of the sheet below, as the lining needs the whole
    // of the metal. The lining is a coarser copy, moved inwards and turned to face the cabin.
    const MeshData metal = Shaped(sheet, form);
    const MeshData lining = Flipped(Swollen(Subset(metal, DistantIndices(metal, 0.006f)), -0.014f));
    shop.parts.AddPair(Coat::Details, lining, Color::Rgb(0x4A4642));
    // The second colour begins at this v.
    const float split = element.Get("tone", 3.0f) * Stretch.y + 1e-4f;
    shop.parts.AddPair(Coat::Paint, Shaped(CutOut(sheet, [&](Vector3 point) { return point.y - split; }), form));
    shop.parts.AddPair(Coat::Paint2, Shaped(sheet, form));
    // The shell receives the form from a fresh sheet, without the openings of the windows.
    shop.shell.AddForm(Shaped(FlatSheet(), form));
}

} // namespace rz::content
