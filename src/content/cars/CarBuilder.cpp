/*
 * Builds the node tree of a car from its description, and bakes shade and distant triangles into
 * it. BuildCar runs BuildShape on the body and on the bed; there each element calls the function
 * of its tag, and these functions share one Workshop that gathers shell, parts and nodes. BakeCar
 * is a separate step on the finished model: it collects what casts shade, and then visits the
 * nodes one by one.
 */
#include "content/cars/CarBuilder.h"

#include <algorithm>

#include "content/cars/Workshop.h"
#include "content/modelling/Baking.h"
#include "content/modelling/MeshEdits.h"

namespace rz::content {
namespace {

using AddPiece = void (*)(const Element&, Workshop&);

// How far, in metres, the surfaces that a car shows may stray from the shapes that its pieces describe.
constexpr float FinestError = 0.001f;

const std::map<std::string, AddPiece> Pieces{
    {"Hull", AddHull},     {"Cabin", AddCabin},     {"Interior", AddInterior},   {"Cargo", AddCargo},
    {"Arch", AddArch},     {"Chassis", AddChassis}, {"Tone", AddTone},           {"Patch", AddPatch},
    {"Seam", AddSeam},     {"Strip", AddStrip},     {"Grille", AddGrille},       {"Lamp", AddLamp},
    {"PopUps", AddPopUps}, {"Bumper", AddBumper},   {"Plate", AddPlate},         {"Handle", AddHandle},
    {"Mirror", AddMirror}, {"Box", AddBox},         {"Tube", AddTube},           {"Turned", AddTurned},
    {"Spare", AddSpare},   {"Spoiler", AddSpoiler}, {"SidePipes", AddSidePipes}, {"Rack", AddRack},
    {"Siren", AddSiren},   {"Script", AddScript},
};

// Pieces of a kit come through here too, and as "Kit" is not in the table, a kit inside a kit is a
// fault.
void Add(const Element& element, Workshop& shop) {
    const auto piece = Pieces.find(element.Tag());
    if (piece == Pieces.end()) throw element.Fault(fmt::format("There is no piece <{}>", element.Tag()));
    piece->second(element, shop);
}

std::vector<ModelData> BuildShape(const Markup& shape, const CarDescription& car) {
    Workshop shop{.car = car, .isBed = shape.tag == "Bed"};
    ModelData kits{.name = shop.isBed ? "bedKits" : "specialTuning"};
    // Elements are handled in the order of the file, so a piece that needs the hull or the cabin
    // must come after it.
    Element(shape).ForEachChild([&](const Element& element) {
        if (element.Tag() != "Kit") return Add(element, shop);
        // Sets the stock parts aside so that the kit's pieces fill an empty assembly, then swaps
        // them back. The shell and the cabin stay shared, so a kit fits the body built so far.
        Assembly stock = std::exchange(shop.parts, {});
        element.ForEachChild([&](const Element& piece) { Add(piece, shop); });
        const Assembly kit = std::exchange(shop.parts, std::move(stock));
        // The painted mesh is the node that holds the rest of the kit, so a kit cannot do without
        // it.
        if (!kit.meshes.contains(Coat::Paint)) throw element.Fault("A kit needs a painted piece");
        kits.children.push_back(kit.PaintedNode(fmt::format("kit{}", element.Get<int>("number"))));
    });
    if (shop.shell.sill.empty()) throw shape.origin.Fault("A <Hull> is missing");
    for (const Figure& tone : shop.shell.tones) shop.parts.AddPair(Coat::Paint2, shop.shell.Cut(tone));
    // The skin becomes a part only now, when the pieces and the tones have done their work on the
    // shell.
    shop.parts.AddPair(Coat::Paint, shop.shell.skin);
    if (!shop.isBed) AddBoltOns(shop);

    std::vector<ModelData> nodes = shop.parts.Nodes(shop.isBed ? "bed" : "");
    nodes.insert(nodes.end(), shop.nodes.begin(), shop.nodes.end());
    nodes.push_back(kits);
    if (shop.isBed) {
        ModelData bed{.name = "bed", .children = std::move(nodes)};
        // The bed stands at its pivot, so turning its node turns it about that point.
        MoveOrigin(bed, car.bed->pivot);
        return {bed};
    }
    // The foot of the windscreen in the middle of the car. Without a cabin, a point one metre
    // above the origin takes its place.
    const Vector3 cowl = shop.cabin ? shop.cabin->At(0, 0) : Axis::Up;
    nodes.push_back({.name = "camHoodView", .position = cowl + Vector3(0, 0.28f, 0.02f)});
    // A track of 1.5 and a wheelbase of 2.8 put this at x = -1.25 and z = -0.1.
    nodes.push_back({.name = "camWheelView", .position = {-car.track / 2 - 0.5f, 0.55f, car.wheelbase / 2 - 1.5f}});
    return nodes;
}

// The stock meshes that pass the test, as one.
template <class Test>
MeshData Gather(const ModelData& node, Test test) {
    // An optional node is left out together with its children. Positions are applied on the way
    // back up, so the result lies in the space in which Bake places its meshes.
    if (IsOptionalNode(node)) return {};
    MeshData all = test(node) ? node.mesh : MeshData();
    for (const ModelData& child : node.children) all.Append(Gather(child, test));
    all.Transform(Compose(node.position));
    return all;
}

// What casts shade: `panels` holds the painted meshes, `solids` everything but glass and chrome,
// both without the optional nodes.
struct Occluders {
    TriangleTree panels;
    TriangleTree solids;
};

// Occlusion is worked out on a copy placed in the space of the occluders, and the values go back
// to the node's own mesh. Simplifying comes after that, so that the values go through it with
// their vertices, and the distant indices come last because they refer to the simplified mesh.
void Bake(ModelData& node, Vector3 origin, const Occluders& occluders) {
    origin += node.position;
    const auto is = [&](Coat coat) { return node.material == MaterialOf(coat); };
    // Paint has large triangles, over which the shade of small trim would smear; only other panels shade it.
    MeshData posed = Placed(node.mesh, origin);
    // Paint and Paint2 have the same material, so this test covers both. Glass, lenses and lit
    // lights match none of the tests and are not baked.
    if (is(Coat::Paint)) BakeOcclusion(posed, occluders.panels, {.rays = 96, .reach = 0.22f, .lift = 0.02f});
    if (is(Coat::Chrome)) BakeOcclusion(posed, occluders.solids, {.rays = 8, .reach = 0.08f, .lift = 0.025f});
    if (is(Coat::Details) || is(Coat::Interior) || is(Coat::Underside))
        BakeOcclusion(posed, occluders.solids, {.rays = 40, .reach = 0.35f, .lift = 0.012f});
    // Light bounces: nothing that can be seen is wholly dark.
    for (const float open : posed.occlusion)
        node.mesh.occlusion.push_back(Lerp(is(Coat::Paint) ? 0.35f : 0.22f, 1.0f, open));
    // The pieces lay triangles far closer than a pixel can tell apart.
    node.mesh = Simplified(node.mesh, FinestError);
    // A lens is all colour, which the simplifier does not see.
    node.distantIndices = DistantIndices(node.mesh, is(Coat::Lenses) ? 0.003f : is(Coat::Chrome) ? 0.009f : 0.012f);
    // Optional nodes are visited too: they cast no shade but do receive it.
    for (ModelData& child : node.children) Bake(child, origin, occluders);
}

} // namespace

Coat ReadCoat(const Element& element, Coat otherwise) {
    // A colour without a coat means Details, as paint and chrome would drop the colour. An
    // explicit coat wins over both.
    if (!element.Has("coat")) return element.Has("color") ? Coat::Details : otherwise;
    const std::map<std::string, Coat> coats{{"paint", Coat::Paint},
                                            {"paint2", Coat::Paint2},
                                            {"chrome", Coat::Chrome},
                                            {"details", Coat::Details},
                                            {"lens", Coat::Lenses}};
    const auto coat = coats.find(element.Get<std::string>("coat"));
    if (coat == coats.end()) throw element.Fault("'coat' is paint, paint2, chrome, details or lens");
    return coat->second;
}

ModelData BuildCar(const CarDescription& car) {
    ModelData model{.name = car.id};
    for (const Markup& shape : car.shapes) {
        for (ModelData& node : BuildShape(shape, car)) model.children.push_back(std::move(node));
    }
    // A lift of 0.2 puts the pivot at -0.2, which raises the contents by 0.2. Setting the position
    // back to zero afterwards makes that rise last. The call matters without a lift as well, since
    // it works the positions of childless meshes into their vertices.
    MoveOrigin(model, Axis::Up * -car.lift);
    model.position = {};
    return model;
}

void BakeCar(ModelData& model) {
    const auto isPanel = [](const ModelData& node) { return node.material == MaterialOf(Coat::Paint); };
    const auto isSolid = [](const ModelData& node) {
        return node.material != MaterialOf(Coat::Glass) && node.material != MaterialOf(Coat::Chrome);
    };
    const auto bake = [&](ModelData& whole) {
        // Both trees are gathered before Bake starts to simplify the meshes.
        Bake(whole, {}, {TriangleTree(Gather(whole, isPanel)), TriangleTree(Gather(whole, isSolid))});
    };
    // A bed lifts away, so it and the cab leave no shade on each other.
    std::optional<ModelData> bed;
    // The bed is moved out and baked against itself before the rest is gathered. It comes back as
    // the last child, so the order of the children can change.
    if (const auto found = std::ranges::find(model.children, "bed", &ModelData::name); found != model.children.end()) {
        bake(bed.emplace(std::move(*found)));
        model.children.erase(found);
    }
    bake(model);
    if (bed) model.children.push_back(std::move(*bed));
}

bool IsOptionalNode(const ModelData& node) {
    for (const char* name : {"specialTuning", "bedKits", "visors", "coolers", "curbFeelers", "backWheelArch"}) {
        if (node.name == name) return true;
    }
    // The three lit coats share one material, so brake and reverse lights count as optional too.
    return node.material == MaterialOf(Coat::FrontLit);
}

} // namespace rz::content
