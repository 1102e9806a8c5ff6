/*
 * Plans one build step for each file of places that holds a model. The file is parsed while
 * planning, because the step's inputs include what the sheet draws on. When the step runs,
 * MakeModels takes the models in their order through building and baking, and writes two outputs
 * for each under one address.
 */
#include "content/builder/Recipe.h"
#include "content/catalogue/Attributes.h"
#include "content/places/PlaceSheet.h"
#include "content/places/SiteBaker.h"
#include "platform/geometry/Gltf.h"

// Each model of a description becomes a .glb and a template that adds its colliders and its live objects.
namespace rz::content {
namespace {

// The columns of a pose give its parts: the last is the position, the lengths of the others are
// the scale, and the third and second give the rotation. A pose that doubles and moves to (1, 0,
// 3) gives position "1.000 0.000 3.000" and scale "2.000 2.000 2.000".
std::string Elements(const std::vector<Site::Object>& objects) {
    const auto text = [](Vector3 v) { return fmt::format("{:.3f} {:.3f} {:.3f}", v.x, v.y, v.z); };
    std::string elements;
    for (const auto& [markup, pose] : objects) {
        const Vector3 scale(glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2]));
        elements += fmt::format("<{} position=\"{}\" rotation=\"{}\" scale=\"{}\"/>\n", markup, text(pose[3]),
                                text(EulerAngles(LookRotation(pose[2], pose[1]))), text(scale));
    }
    return elements;
}

// Near and far nodes change places at one distance: with far at 200, the near ones get "0 200" and
// the far ones "200 1000000". At 0 there is no far form, and nothing is limited.
std::string Ranges(const ModelData& model, float far) {
    std::string elements;
    if (far == 0) return elements;
    for (const ModelData& node : model.children) {
        const Vector2 range = node.name.starts_with(FarPrefix) ? Vector2(far, 1e6f) : Vector2(0, far);
        elements += fmt::format("<Node find=\"{}\" range=\"{} {}\"/>\n", node.name, range.x, range.y);
    }
    return elements;
}

// The sheet is taken by value because Build changes it. Each run thus starts its choices from the
// sheet as it was read.
void MakeModels(PlaceSheet sheet, Outputs& out) {
    for (const Markup& model : sheet.Models()) {
        const std::string address = "Bundles/Places/Models/" + model.Require("name");
        const Site site = sheet.Build(model);
        const ModelData baked = BakeSite(model, site);
        out.Write(address + ".glb", WriteGlb(baked));
        out.Write(
            address + ".xml",
            fmt::format(
                "<Model src=\"{}.glb\">\n<Object name=\"Colliders\" static=\"true\">\n{}</Object>\n{}{}</Model>\n",
                address, Elements(site.colliders), Elements(site.includes),
                Ranges(baked, Attribute<float>(model, "far"))));
    }
}

void PlanPlaces(Plan& plan) {
    for (const Path& file : plan.Sources("assets/places", ".xml")) {
        const PlaceSheet sheet(file, plan.root / "assets/Bundles/Places");
        if (sheet.Models().empty()) continue;
        std::vector<Path> inputs = sheet.Sources();
        inputs.push_back(plan.root / "assets/Bundles/Places/Materials");
        for (const char* code : {"places", "modelling", "catalogue/ShapeSheet.cpp", "catalogue/PathText.cpp"}) {
            inputs.push_back(plan.root / "src/content" / code);
        }
        plan.Add({"Places/" + file.stem().string(), inputs, [sheet](Outputs& out) { MakeModels(sheet, out); }});
    }
}

const Recipe places(Stage::Make, PlanPlaces);

} // namespace
} // namespace rz::content
