/*
 * Turns car descriptions into the XML templates that the game loads. For a car, DescribeCar builds
 * the model, gathers its nodes by name, and writes the measures, the tuning record, the livery,
 * the node roles, the lights and the shadow in one pass. The helpers return pieces of text that
 * are joined in order, so each must be whole lines or whole attributes. PlanCarTemplates registers
 * one such job for each car file.
 */
#include <algorithm>
#include <map>

#include "content/builder/Recipe.h"
#include "content/cars/CarBuilder.h"
#include "platform/core/Text.h"

namespace rz::content {
namespace {

// A car counts as big only above this radius: 0.33 is still usual, 0.34 is big.
constexpr float usualTireRadius = 0.33f;
constexpr float usualClearance = 0.16f;
constexpr float bigCarStockRadius = 0.6f;
// A new decal starts this far below its holder, so that a design fits a high car as well as a low one.
constexpr float decalsAboveFlanks = 0.5f;

// Three gaps to fill in this order: height, distance ahead, and extra attributes, which may be
// empty.
constexpr std::string_view beam =
    R"(<Light name="Beam" type="Spot" position="0 {} {}" rotation="9 0 0" color="#FFEFD0" )"
    R"(intensity="2.2" range="26" spotAngle="70" {}/>)";

// What is said of a node, by its name without the number at its end.
const std::map<std::string, std::string, std::less<>> Roles{
    {"body", R"(field="body")"},
    {"body2", R"(field="body2")"},
    {"glass", R"(field="glass")"},
    {"bedBody", R"(field="bedBody")"},
    {"bedBody2", R"(field="bedBody2")"},
    {"bedGlass", R"(field="bedGlass")"},
    {"details", R"(field="texturedDetailsAll")"},
    {"bedDetails", R"(field="texturedDetailsAll")"},
    // The floor and the frame take the decals of the details.
    {"underside", R"(field="texturedDetailsAll")"},
    {"bedUnderside", R"(field="texturedDetailsAll")"},
    {"interior", R"(field="interior" component="ApplyInteriorMaterial" meshIterior="#")"},
    {"backWheelArch", R"(field="backWheelArch" active="false")"},
    {"curbFeelers", R"(field="curbFeelers chromeAll" active="false")"},
    {"kit", R"(field="specialTuning" active="false")"},
    {"visor", R"(field="visors" active="false")"},
    {"cooler", R"(field="coolers" active="false")"},
    {"camHoodView", R"(field="camHoodView")"},
    {"camWheelView", R"(field="camWheelView")"},
    {"frontlights", R"(active="false" castShadows="false")"},
    {"backredlights", R"(field="backRedLight" active="false" castShadows="false")"},
    {"backwhitelights", R"(field="backWhiteLight" active="false" castShadows="false")"},
    {"frontFlare", R"(field="FrontFlares" component="LensFlare FixedFlare" directed="true" size="2.8")"},
    {"backRedFlare",
     R"(field="BackFlares" component="LensFlare FixedFlare" directed="true" rotation="0 180 0" size="2" color="#FF2A1A")"},
    {"backWhiteFlare",
     R"(field="BackRideFlares" component="LensFlare FixedFlare" directed="true" rotation="0 180 0" size="1.1")"},
    {"siren", R"(field="siren" component="Siren")"},
    {"sirenFlare0",
     R"(field="flares" component="SirenAnimation LensFlare FixedFlare" flare="#" size="5" sirenColor="#FF2020")"},
    {"sirenFlare1",
     R"(field="flares" component="SirenAnimation LensFlare FixedFlare" flare="#" size="5" sirenColor="#3060FF" delay="0.15")"},
};

// Sorted by name, which puts kits, visors and coolers in the order of their numbers.
using Nodes = std::map<std::string, const ModelData*>;

// Flattens the tree below the parent, which is not listed itself. The map points into the model,
// so the model must outlive it and keep its children unmoved. Of two nodes with one name, the one
// visited later stays.
void Gather(const ModelData& parent, Nodes& nodes) {
    for (const ModelData& node : parent.children) {
        nodes[node.name] = &node;
        Gather(node, nodes);
    }
}

// The full name is tried before the stem, so "body2" and "sirenFlare1" find their own rows, while
// "kit12" falls back to "kit". A name made of digits alone has an empty stem and finds nothing.
// Only a node without a row is judged by its material.
std::string RoleOf(const ModelData& node) {
    const std::string_view stem = std::string_view(node.name).substr(0, node.name.find_last_not_of("0123456789") + 1);
    for (const std::string_view name : {std::string_view(node.name), stem}) {
        if (const auto role = Roles.find(name); role != Roles.end()) return role->second;
    }
    return node.material == "Materials/Car/Chrome" ? R"(field="chromeAll")" : "";
}

// Writes a line for a node only if it has a role. A node can get two lines, as a flare on a car
// with pop-up lids does: one for its role and one for its rotation.
std::string DescribeNodes(const Nodes& nodes) {
    std::string xml;
    const auto say = [&](std::string_view name, std::string_view attributes) {
        xml += fmt::format("    <Node find=\"{}\" {}/>\n", name, attributes);
    };
    const bool hasPopUps = nodes.contains("popUps");
    for (const auto& [name, node] : nodes) {
        if (const std::string role = RoleOf(*node); !role.empty()) say(name, role);
        // The lids turn by PopUpOpenAngle about X, and the flares get the opposite turn, which
        // cancels it for a flare that is carried by a lid. Flare nodes with children are passed
        // over.
        if (hasPopUps && name.starts_with("frontFlare") && node->children.empty()) {
            say(name, fmt::format(R"(rotation="{} 0 0")", -PopUpOpenAngle));
        }
    }
    if (hasPopUps) {
        say("popUps",
            fmt::format(R"(field="body1AdditionalPart carHeadlightAnimation" component="HeadlightAnimationRotate" )"
                        R"(openedRotation="{} 0 0" lightsMeshForEnable="#frontlights")",
                        PopUpOpenAngle));
    }
    // Here the node has a body, because the holder for the decals is a new object made under the
    // bed and not one found in the model.
    if (nodes.contains("bed")) {
        xml += R"(    <Node find="bed"><Object name="attacheddecalsContent" field="attacheddecalsContent"/></Node>)"
               "\n";
    }
    return xml;
}

// Gives the stock tuning as attributes of one <Set> and the paints as items of another. Each
// attribute brings its own leading space, so a car without stock values still yields a well-formed
// tag.
std::string DescribeRecord(const CarDescription& car) {
    std::string build;
    for (const auto& [member, value, origin] : car.stock) build += fmt::format(R"( {}="{}")", member, value);

    std::vector<CarDescription::Paint> paints = car.paints;
    const Color silver = Color::Rgb(0xF2F4F7);
    for (const CarDescription::Paint& usual : {CarDescription::Paint{"RIMS", "Chrome", silver},
                                               {"RIMS_ALT", "Chrome", silver},
                                               {"GLASSES", "Glass", Color::Rgb(0x2A3A40)},
                                               {"CHROME", "Chrome", silver},
                                               {"SUSPENSION", "Chrome", silver}}) {
        // The car's own paint wins: one that names only RIMS keeps it and gains the other four
        // parts. Without this test a part would be listed twice.
        if (std::ranges::count(paints, usual.part, &CarDescription::Paint::part) == 0) paints.push_back(usual);
    }
    std::string items;
    for (const auto& [part, finish, color] : paints) {
        items += fmt::format("    <Item partType=\"{}\" colorType=\"{}\" color=\"{}\"/>\n", part, finish, color.Hex());
    }
    return fmt::format(
        "  <Set member=\"carData.tuning\"{}/>\n  <Set member=\"carData.tuning.paintParams\">\n{}  </Set>\n", build,
        items);
}

std::string DescribeBed(const CarDescription::Bed& bed) {
    return fmt::format("  <{} position=\"{} {} {}\" halfWidth=\"{}\" halfLength=\"{}\"/>\n",
                       bed.turntable ? "DancingBedRig" : "BedRig", bed.pivot.x, bed.pivot.y, bed.pivot.z,
                       bed.size.x / 2, bed.size.y / 2);
}

// In place, so that the model's record is whole in its own bundle: a <Set> of decals, and <Accessories>.
std::string DescribeLivery(const Path& file) {
    // Only the bare <Set> tag is matched, and its closing tag already fits. <Accessories> becomes
    // a <Set>, so its closing tag has to be changed as well.
    std::string livery = Text::Replace(Files::Read(file), "<Set>", R"(<Set member="carData.tuning.decals">)");
    livery = Text::Replace(livery, "<Accessories>", R"(<Set member="carData.tuning.acesor">)");
    return Text::Replace(livery, "</Accessories>", "</Set>");
}

// The first collider is taken as the hull and the last as the cabin, so their order in the
// description matters; with a single collider both are the same box. An empty list throws at the
// first access.
std::string DescribeCar(const CarDescription& car, const std::string& livery) {
    const ModelData model = BuildCar(car);
    Nodes nodes;
    Gather(model, nodes);
    const CarDescription::Box& hull = car.colliders.at(0);
    const Vector3 high = hull.center + hull.size / 2.0f;
    const CarDescription::Box& cabin = car.colliders.back();

    // The overhangs take the origin to be midway between the axles. With a hull 4.4 long centred
    // at z 0.1 and a wheelbase of 2.6, the nose is at 2.3, so the front overhang is 2.3 - 1.3 = 1
    // and the rear one 4.4 - 2.3 - 1.3 = 0.8; with the wheelbase they add up to 4.4 again.
    std::string xml = fmt::format(
        R"(<Car carData.carID="{}" wheelbase="{}" track="{}" tireRadius="{}" lift="{}" frontOverhang="{}" rearOverhang="{}" )"
        R"(width="{}" clearance="{}" beltline="{}" height="{}")",
        car.id, car.wheelbase, car.track, car.tireRadius, car.lift, high.z - car.wheelbase / 2,
        hull.size.z - high.z - car.wheelbase / 2, hull.size.x, usualClearance + car.lift, high.y,
        cabin.center.y + cabin.size.y / 2);
    // The opening tag is not closed yet, so optional attributes must be added before the ">"
    // below.
    if (car.tireRadius > usualTireRadius)
        xml += fmt::format(R"( isBigCar="true" blockSlabsRims="true" stockRadius="{}")", bigCarStockRadius);
    if (car.bed) xml += R"( bedController="#BedController")";
    xml += ">\n" + DescribeRecord(car) + livery;
    xml += fmt::format("  <Model src=\"Bundles/Cars/{}.glb\">\n{}  </Model>\n", car.id, DescribeNodes(nodes));
    if (car.bed) xml += DescribeBed(*car.bed);
    // With the hull's centre at 0.7 the holder sits at 1.2, and a new decal, 0.5 below it, lands
    // at 0.7, on the middle of the flanks.
    xml += fmt::format("  <Node find=\"decalsContent\" position=\"0 {} 0\"/>\n", hull.center.y + decalsAboveFlanks);

    // Lids show their own lit lenses; elsewhere the lenses go on and off with the beam.
    const float lampHeight = hull.center.y + 0.1f;
    // Just beyond the nose, so that the beam starts outside the hull's box.
    const float ahead = high.z + 0.15f;
    // Either way one object is bound to frontLight: the beam itself on a car with lids, otherwise
    // the lens node with the beam as its child, so that switching the node switches both.
    if (nodes.contains("popUps")) {
        xml += "  " + fmt::format(beam, lampHeight, ahead, R"(field="frontLight" active="false")") + "\n";
    } else {
        xml += R"(  <Node find="frontlights" field="frontLight">)" + fmt::format(beam, lampHeight, ahead, "") +
               "</Node>\n";
    }
    // The shadow reaches past the hull by 0.5 at each side and 0.6 at each end, and is centred on
    // the hull, not on the origin.
    return xml +
           fmt::format(
               R"(  <Projector name="ShadowProjector" component="ApplyShadowMaterial" prj="#" position="0 0 {}" size="{} {}"/>)"
               "\n</Car>\n",
               hull.center.z, hull.size.x + 1, hull.size.z + 1.2f);
}

void PlanCarTemplates(Plan& plan) {
    for (const Path& file : plan.Sources("assets/cars", ".xml")) {
        const std::string address = fmt::format("Bundles/Cars/{}.xml", file.stem().string());
        std::vector<Path> inputs{file, "src/content/cars", "src/content/stock/CarTemplates.cpp"};
        const Path livery = plan.root / "assets/resources/Liveries" / file.filename();
        // Settled while planning, and copied into the function with the paths, since these locals
        // are gone when it runs. The livery is an input only if it exists; it is matched to the
        // car by file name.
        const bool decorated = std::filesystem::exists(livery);
        if (decorated) inputs.push_back(livery);
        plan.Add({address, inputs, [=](Outputs& out) {
                      out.Write(address,
                                DescribeCar(CarDescription::Read(file), decorated ? DescribeLivery(livery) : ""));
                  }});
    }
}

const Recipe carTemplates(Stage::Make, PlanCarTemplates);

} // namespace
} // namespace rz::content
