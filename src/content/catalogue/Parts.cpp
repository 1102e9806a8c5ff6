/*
 * Turns shape sheets into finished car parts: for each model a .glb, an .xml template that points
 * at it, and for each kind a JSON index in Catalogue. PlanParts adds one step per kind, and a step
 * builds a model's pieces with ShapeSheet, bakes and wraps them in MakeModel, saves them with
 * WritePart and collects an Entry for the index. The address ties it all together: the model,
 * template, icon and index entry of a part derive their paths from it. The index comes last, once
 * the loop has gathered its entries.
 */
#include <algorithm>

#include "content/builder/Recipe.h"
#include "content/catalogue/Attributes.h"
#include "content/catalogue/ShapeSheet.h"
#include "content/modelling/Baking.h"
#include "content/modelling/TriangleTree.h"
#include "platform/geometry/Gltf.h"
#include "platform/json/Json.h"

// Rims, tires and accessories: for each a model and a template, and for each kind an index.
namespace rz::content {
namespace {

// In the units of the built mesh, which Build has already scaled to metres, so 12 mm.
constexpr float DistantError = 0.012f;
// Many vertices lie inside a neighbouring shape, and would blacken the triangles that come out of it.
constexpr float DeepestShade = 0.5f;

// These two names stand for surfaces whose material MakeModel's caller picks. Any other name is
// itself the file name of a material in Materials/Car.
bool IsPainted(const std::string& material) {
    return material == "Main" || material == "Alt";
}

// A child for each material, named after it.
ModelData MakeModel(const ShapeSheet::Pieces& pieces, const std::string& unpainted = "Chrome") {
    // The pieces are joined before any is baked, so that each material's mesh is shaded by its
    // neighbours as well as by itself.
    MeshData whole;
    for (const auto& [material, mesh] : pieces) whole.Append(mesh);
    const TriangleTree occluders(std::move(whole));
    ModelData model{.name = "Model"};
    // The binding is a copy, because the pieces are const and the mesh is changed and then moved
    // into its child.
    for (auto [material, mesh] : pieces) {
        BakeOcclusion(mesh, occluders, {.rays = 24, .reach = 0.1f, .lift = 0.003f});
        // Squeezes 0..1 into 0.5..1: a fully blocked vertex gets 0.5, one with 0.4 of its rays
        // open gets 0.7, and an open one stays at 1.
        for (float& light : mesh.occlusion) light = Lerp(DeepestShade, 1.0f, light);
        if (IsPainted(material)) mesh.colors.clear();
        model.children.push_back({.name = material,
                                  .mesh = std::move(mesh),
                                  .material = "Materials/Car/" + (IsPainted(material) ? unpainted : material)});
    }
    // Must follow the loop, since it walks the children that exist by now and gives each its
    // indices.
    AddDistantIndices(model, DistantError);
    return model;
}

// For "Tires/Tire_3" this writes Models/Tires/Tire_3.glb and Tires/Tire_3.xml. The settings go
// into the tag as they are, so they must already be well-formed attributes.
void WritePart(Outputs& out, const std::string& address, const ModelData& model, std::string_view settings) {
    out.Write(fmt::format("Models/{}.glb", address), WriteGlb(model));
    out.Write(address + ".xml", fmt::format("<Model src=\"Models/{}.glb\" {}/>\n", address, settings));
}

// The id is stored as a number, which the sorting of the accessories relies on. The icon is a path
// that the thumbnail step later reads back and writes to, so the two must agree.
Json::Object Entry(const Markup& model, const std::string& address) {
    return {{"id", Attribute<int>(model, "id")},
            {"name", model.Require("name")},
            {"address", address},
            {"icon", fmt::format("Thumbnails/{}.png", address)}};
}

void MakeTires(const ShapeSheet& sheet, Outputs& out) {
    Json::Array index;
    for (const Markup* tire : sheet.Models()) {
        const std::string address = "Tires/Tire_" + tire->Require("id");
        // MakeModel names children after materials, so the "#Tire" below asks the sheet for a
        // piece whose material is Tire.
        WritePart(out, address, MakeModel(sheet.Build(*tire)),
                  fmt::format(R"(component="TireSettings" tireMesh="#Tire" wheelColliderRadius="0.5" rimScale="{}")",
                              Attribute<std::string>(*tire, "rimScale", "1")));
        index.push_back(Entry(*tire, address));
    }
    out.Write("Catalogue/Tires.json", Json(index).Write());
}

void MakeRims(const ShapeSheet& sheet, Outputs& out) {
    Json::Array index;
    for (const Markup* rim : sheet.Models()) {
        // A model with any other tag is the base rim: it gets a template at one fixed address but
        // no place in the index.
        const bool stock = rim->tag == "Rim";
        const std::string address = stock ? "Rims/Rim_" + rim->Require("id") : "Prefabs/BaseRim";
        // Kept in a variable because the settings below depend on whether an Alt piece came out,
        // and name that mesh just when it did.
        const ShapeSheet::Pieces pieces = sheet.Build(*rim);
        WritePart(out, address, MakeModel(pieces, "RimChrome"),
                  fmt::format(R"(component="RimSettings" rimMesh="#Main" {})",
                              pieces.contains("Alt") ? R"(rimAltMesh="#Alt")" : ""));
        if (!stock) continue;
        Json::Object entry = Entry(*rim, address);
        for (const char* price : {"costMoney", "costGold"}) entry[price] = Attribute<int>(*rim, price);
        entry["slab"] = Attribute<bool>(*rim, "slab");
        index.push_back(entry);
    }
    out.Write("Catalogue/Rims.json", Json(index).Write());
}

void MakeAccessories(const std::vector<Path>& files, Outputs& out) {
    Json::Array index;
    for (const Path& file : files) {
        const ShapeSheet sheet(file);
        const std::string& folder = sheet.Root().Require("folder");
        for (const Markup* accessory : sheet.Models()) {
            const std::string address = fmt::format("Accessories/{}/ac_{}", folder, accessory->Require("id"));
            // The sheet's own tags are the fallback, but as an argument they are looked up for
            // each accessory, even one that brings its own.
            const std::string tags = Attribute(*accessory, "tags", sheet.Root().Require("tags"));
            WritePart(out, address, MakeModel(sheet.Build(*accessory)),
                      fmt::format(R"(component="AccessorySettings" mesh1="#Main" tags="{}")", tags));
            Json::Object entry = Entry(*accessory, address);
            const std::vector<std::string_view> words = ListItems(tags, true);
            entry["tags"] = Json::Array(words.begin(), words.end());
            index.push_back(entry);
        }
    }
    // The entries arrive file by file, so they are put in order of id across all the sheets. Rims
    // and tires keep the order of their single sheet.
    std::ranges::sort(index, {}, [](const Json& entry) { return entry["id"].Integer(); });
    out.Write("Catalogue/Accessories.json", Json(index).Write());
}

void PlanParts(Plan& plan) {
    // Lists what a step's result depends on: its source, the code that reads it and the modelling
    // folder. A new source file that shapes the parts belongs here too.
    const auto withCode = [&](const Path& source) {
        const Path code = plan.root / "src/content/catalogue";
        return std::vector<Path>{source, code / "Parts.cpp", code / "ShapeSheet.cpp", code / "PathText.cpp",
                                 plan.root / "src/content/modelling"};
    };
    const Path rims = plan.root / "assets/wheels/Rims.xml";
    const Path tires = plan.root / "assets/wheels/Tires.xml";
    // The steps capture by value, as the paths are locals that end with this function.
    plan.Add({"Rims", withCode(rims), [=](Outputs& out) { MakeRims(ShapeSheet(rims), out); }});
    plan.Add({"Tires", withCode(tires), [=](Outputs& out) { MakeTires(ShapeSheet(tires), out); }});
    plan.Add({"Accessories", withCode(plan.root / "assets/accessories"),
              [files = plan.Sources("assets/accessories")](Outputs& out) { MakeAccessories(files, out); }});
}

// Nothing calls PlanParts by name: constructing this object hands it over.
const Recipe parts(Stage::Make, PlanParts);

} // namespace
} // namespace rz::content
