/*
 * Models the suspension, brake, axle and bed parts from code and writes them as four GLB files.
 * Small helpers turn or sweep an outline, colour it and place it; the part functions join such
 * pieces, and WriteModel names them as nodes. Sizes are in metres. A length used here has to agree
 * with the one its Strut names, or the piece will not reach its joint.
 */
#include "content/builder/Recipe.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"
#include "platform/geometry/Gltf.h"

// The moving pieces under a car. One that spans two joints runs from its origin along +Z, for the `length` that its
// Strut names.
namespace rz::content {
namespace {

constexpr Color rubber{0.05f, 0.05f, 0.05f, 1};
constexpr Color iron{0.42f, 0.42f, 0.44f, 1};
constexpr Color brass{1, 0.76f, 0.32f, 1};

// Puts the pieces into one mesh as they are, without cutting them where they overlap, so parts may
// simply be pushed into each other.
MeshData Joined(std::initializer_list<MeshData> pieces) {
    MeshData joined;
    for (const MeshData& piece : pieces) joined.Append(piece);
    return joined;
}

// (radius, distance) points, turned about +Z and about +X.
MeshData AlongZ(const Outline& profile, int segments = 10) {
    // The lathe turns about +Y, and this quarter turn carries +Y to +Z, so distances in the
    // profile keep their sign. AlongX does the same with -90 about Z.
    return Placed(Lathe(profile, segments), {}, {90, 0, 0});
}

MeshData AlongX(const Outline& profile, int segments = 10) {
    return Placed(Lathe(profile, segments), {}, {0, 0, -90});
}

// Begins and ends at radius 0, which closes both ends; a profile that starts or stops away from
// the axis leaves that end open.
Outline Rod(float radius, float from, float to) {
    return {{0, from}, {radius, from}, {radius, to}, {0, to}};
}

// A rubber bush with its bolt, across the piece.
MeshData Bush(Vector3 at, float radius) {
    return Placed(
        Joined({Colored(AlongX(Rod(radius, -0.035f, 0.035f), 8), rubber), AlongX(Rod(0.012f, -0.048f, 0.048f), 6)}),
        at);
}

// One leg with its bush is modelled on the +X side and mirrored. The legs run from the two inner
// joints at z 0 and end 0.012 from the middle, where the ball at the full length covers their
// meeting.
MeshData Wishbone(float length, float spread, float thickness) {
    const Polyline leg =
        Filleted(Polyline{{spread, 0, 0}, {spread * 0.85f, 0, length * 0.55f}, {0.012f, 0, length}}, 0.1f, 3);
    return Joined({WithMirror(Joined({Tube(leg, thickness), Bush({spread, 0, 0}, thickness * 1.5f)})),
                   Placed(Ellipsoid(Vector3(thickness * 1.8f), 8), {0, 0, length})});
}

MeshData LowerWishbone() {
    // Not turned like the other lathed parts, so its axis stays upright and it lies as a dish
    // between the legs.
    const MeshData pan = Lathe({{0, -0.02f}, {0.07f, -0.02f}, {0.1f, 0.012f}, {0, 0.012f}}, 12);
    return Joined({Wishbone(0.5f, 0.17f, 0.023f), Placed(pan, {0, 0, 0.3f})});
}

// The wheel's centre is the origin, and +X its outer face.
MeshData DiscBrake() {
    const MeshData disc =
        AlongX({{0, -0.13f}, {0.05f, -0.13f}, {0.06f, -0.09f}, {0.135f, -0.09f}, {0.135f, -0.07f}, {0, -0.07f}}, 16);
    const Polyline upright = Filleted(Polyline{{-0.15f, -0.11f, 0}, {-0.115f, 0, 0}, {-0.16f, 0.12f, 0}}, 0.06f, 2);
    return Joined({Colored(disc, iron), Tube(upright, 0.024f, 6),
                   Colored(Placed(RoundedBox({0.06f, 0.12f, 0.06f}, 0.015f), {-0.09f, 0, -0.11f}), brass)});
}

// Has the rotor's radius of 0.135 and also stays on the inner side of the wheel's centre.
MeshData DrumBrake() {
    return Colored(AlongX({{0, -0.135f}, {0.11f, -0.135f}, {0.135f, -0.12f}, {0.135f, -0.06f}, {0, -0.06f}}, 16), iron);
}

MeshData Spring() {
    constexpr int turns = 4;
    constexpr int steps = 10;
    Polyline coil;
    // The end is included, so 41 points make 40 steps and the last closes the fourth turn. Height
    // goes from 0.01 through 0.08 at step 20 to 0.15, where the cap begins.
    for (int i = 0; i <= turns * steps; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / steps;
        coil.push_back({0.055f * std::cos(angle), 0.055f * std::sin(angle),
                        0.01f + 0.14f * static_cast<float>(i) / (turns * steps)});
    }
    return Joined({Colored(Tube(coil, 0.011f, 5), brass),
                   AlongZ({{0, 0.15f}, {0.07f, 0.15f}, {0.066f, 0.165f}, {0.02f, 0.18f}})});
}

// A body up to 0.16, a collar up to 0.19, then the thin rod up to 0.5.
MeshData Cylinder() {
    return AlongZ(
        {{0, 0}, {0.036f, 0}, {0.036f, 0.16f}, {0.043f, 0.16f}, {0.043f, 0.19f}, {0.018f, 0.19f}, {0.018f, 0.5f}});
}

MeshData AxleTube() {
    return AlongZ({{0.06f, 0},
                   {0.06f, 0.025f},
                   {0.04f, 0.035f},
                   {0.042f, 0.45f},
                   {0.075f, 0.6f},
                   {0.075f, 0.7f},
                   {0.042f, 0.85f},
                   {0.04f, 1.265f},
                   {0.06f, 1.275f},
                   {0.06f, 1.3f}});
}

// With the brackets that the links and the springs meet.
MeshData Differential() {
    MeshData housing = AlongZ({{0, -0.125f},
                               {0.06f, -0.115f},
                               {0.1f, -0.085f},
                               {0.112f, -0.05f},
                               {0.132f, -0.05f},
                               {0.132f, -0.035f},
                               {0.12f, -0.035f},
                               {0.12f, 0.04f},
                               {0.095f, 0.11f},
                               {0.055f, 0.17f},
                               {0.045f, 0.25f},
                               {0, 0.25f}},
                              16);
    // The heads sit on the step of the flange at z -0.05. That step runs from radius 0.112 to
    // 0.132, and a bolt of radius 0.009 on a circle of 0.121 covers 0.112 to 0.13, so it stays on
    // it.
    for (const Vector2& bolt : Circle(0.121f, 10)) {
        housing.Append(Colored(Placed(AlongZ(Rod(0.009f, -0.06f, -0.05f), 5), {bolt, 0}), brass));
    }
    const Outline hanger = Filleted(Outline{{-0.055f, 0.03f}, {-0.04f, -0.13f}, {0.04f, -0.13f}, {0.055f, 0.03f}},
                                    0.035f, 3, Ends::Closed);
    // The outline is drawn facing Z and turned to face X. The sleeve below runs from 0.385 to
    // 0.495, through both plates and slightly past them.
    const MeshData plate = Placed(Extrude(hanger, 0.008f), {}, {0, 90, 0});
    const MeshData brackets =
        Joined({Placed(plate, {0.4f, 0, 0}), Placed(plate, {0.48f, 0, 0}), AlongX(Rod(0.054f, 0.385f, 0.495f)),
                Placed(Ellipsoid({0.035f, 0.06f, 0.045f}, 8), {0.08f, 0.09f, 0})});
    // Only the brackets are mirrored, as the housing already lies around the middle.
    return Joined({housing, WithMirror(brackets)});
}

// The shaft narrows to 0.02 at its ends, where the iron joint blocks sit over it.
MeshData DriveShaft() {
    const auto joint = [](float z) { return Colored(Placed(RoundedBox({0.085f, 0.085f, 0.06f}), {0, 0, z}), iron); };
    return Joined(
        {AlongZ({{0.02f, 0}, {0.02f, 0.08f}, {0.034f, 0.11f}, {0.034f, 1.19f}, {0.02f, 1.22f}, {0.02f, 1.3f}}),
         joint(0.03f), joint(1.28f)});
}

// The bush radius follows the height of the section: 0.06 gives 0.0372, thus 0.0744 across, so the
// bush stands out above and below the bar.
MeshData Link(float length, Vector2 section) {
    return Joined({Sweep(RoundedRectangle(section, 0.012f, 1), {{}, {0, 0, length}}), Bush({}, section.y * 0.62f),
                   Bush({0, 0, length}, section.y * 0.62f)});
}

// Two by two metres in the XY plane, to be scaled to the bed, with its top 0.02 up. Closed layers nest.
MeshData BedFrame() {
    // A bar is 0.06 deep and centred at -0.01, hence the top at 0.02. The side rails reach inwards
    // to 0.88, exactly where the cross bars of 1.76 end; change both together.
    const auto bar = [](Vector2 at, Vector2 size) { return Placed(RoundedBox({size, 0.06f}, 0.014f), {at, -0.01f}); };
    return Joined({WithMirror(bar({0.94f, 0}, {0.12f, 2})), bar({0, 0.96f}, {1.76f, 0.08f}),
                   bar({0, 0}, {1.76f, 0.08f}), bar({0, -0.96f}, {1.76f, 0.08f})});
}

// Three telescope stages, exactly 1 long in all, so a scale along Z is the length in metres.
MeshData BedRams() {
    const MeshData ram = AlongZ(
        {{0, 0}, {0.036f, 0}, {0.036f, 0.4f}, {0.026f, 0.4f}, {0.026f, 0.7f}, {0.017f, 0.7f}, {0.017f, 1}, {0, 1}}, 8);
    return WithMirror(Placed(ram, {0.22f, 0, 0}));
}

// Its top is at 0.02, level with that of the bed frame.
MeshData Turntable() {
    return AlongZ({{0, 0}, {0.42f, 0}, {0.42f, 0.012f}, {0.36f, 0.02f}, {0, 0.02f}}, 24);
}

// The piece names become node names in the file, so code that looks up a node depends on them. The
// list is taken by value, so that the meshes can be moved out. One material serves every piece,
// which leaves the colours given above to tell rubber, iron and brass apart.
void WriteModel(Outputs& out, const std::string& name, std::vector<std::pair<std::string, MeshData>> pieces) {
    ModelData model{.name = name};
    for (auto& [piece, mesh] : pieces) {
        model.children.push_back({.name = piece, .mesh = std::move(mesh), .material = "Materials/Car/Chrome"});
    }
    out.Write("Suspension/" + name + ".glb", WriteGlb(model));
}

void PlanUndercarriage(Plan& plan) {
    // One job writes the four files, so a change in either source folder renews them together.
    plan.Add(
        {"undercarriage",
         {plan.root / "src/content/suspension", plan.root / "src/content/modelling"},
         [](Outputs& out) {
             WriteModel(out, "Front",
                        {{"DownP", LowerWishbone()}, {"UpP", Wishbone(0.3f, 0.12f, 0.017f)}, {"Brake", DiscBrake()}});
             WriteModel(out, "Back",
                        {{"Drum", DrumBrake()},
                         {"AxleTube", AxleTube()},
                         {"Reductor", Differential()},
                         {"DriveShaft", DriveShaft()},
                         {"TrailingArm", Link(0.72f, {0.05f, 0.06f})},
                         {"UpperLink", Link(0.72f, {0.034f, 0.038f})}});
             WriteModel(out, "Ram", {{"Cylinder", Cylinder()}, {"Spring", Spring()}});
             WriteModel(out, "Bed", {{"frame_model", BedFrame()}, {"BedRams", BedRams()}, {"Turntable", Turntable()}});
         }});
}

const Recipe undercarriage(Stage::Make, PlanUndercarriage);

} // namespace
} // namespace rz::content
