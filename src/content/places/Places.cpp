#include <algorithm>

#include "content/builder/Recipe.h"
#include "content/catalogue/Attributes.h"
#include "content/places/LitMesh.h"
#include "content/places/PlaceSheet.h"
#include "platform/geometry/Gltf.h"

// Each model of a description becomes a .glb and a template that adds its colliders and its live objects.
namespace rz::content {
namespace {

constexpr float Tolerance = 0.05f;
// From afar, edges may be this many times as long, and what is smaller than the detail is left out.
constexpr float DistantCoarseness = 4;
// Faces that look down from below this height lie on the ground.
constexpr float GroundLevel = 0.16f;

// Repeats every 72 m, so that the city's tiles meet without a seam.
float Mottle(Vector3 point) {
    const Vector3 p = point * (2 * Pi / 72);
    return 0.5f * glm::sin(5 * p.x + 2 * glm::sin(3 * p.z) + 7 * p.y) * glm::sin(4 * p.z + 2 * glm::sin(2 * p.x)) +
           0.5f * glm::sin(13 * p.x + 7 * p.z + 11 * p.y) * glm::sin(11 * p.z - 5 * p.x + 17 * p.y);
}

void DropUnderside(MeshData& mesh) {
    std::vector<std::uint32_t> kept;
    for (auto first = mesh.indices.begin(); first != mesh.indices.end(); first += 3) {
        const auto isUnder = [&](std::uint32_t i) {
            return mesh.normals[i].y < -0.9f && mesh.positions[i].y < GroundLevel;
        };
        if (!std::all_of(first, first + 3, isUnder)) kept.insert(kept.end(), first, first + 3);
    }
    mesh.indices = std::move(kept);
}

ModelData Bake(const Markup& model, const Site& site) {
    Illumination::Options options{Attribute(model, "rays", 24), Attribute(model, "reach", 3.0f)};
    options.wrap = Attribute<float>(model, "wrap");
    if (model.Find("sun")) options.sun = Attribute<Vector3>(model, "sun");
    const Illumination illumination(site, options);
    const float longest = Attribute(model, "longest", 1000.0f), detail = Attribute(model, "detail", 1000.0f);
    const float cell = Attribute<float>(model, "cell");
    const bool hasDistantForm = Attribute<bool>(model, "distant");

    std::map<std::string, ModelData> nodes;
    for (const Site::Piece& piece : site.pieces) {
        MeshData mesh = piece.mesh;
        const Bounds bounds = mesh.ComputeBounds();
        if (longest < 1000) DropUnderside(mesh);
        std::vector<std::uint32_t> distant = mesh.indices;
        if (piece.lit) {
            LitMesh lit(std::move(mesh), illumination);
            if (piece.fine) {
                // Where a thin thing is lit unevenly nobody sees it.
                const Vector3 size = bounds.Size();
                const float width = size.x + size.y + size.z - std::max({size.x, size.y, size.z});
                const float coarseness = width < detail ? DistantCoarseness : 1;
                lit.Refine({longest * coarseness, detail * DistantCoarseness, Tolerance * 1.5f});
                distant = lit.Data().indices;
                lit.Refine({longest * coarseness, detail * coarseness, Tolerance});
            }
            mesh = lit.Data();
        }
        for (const Vector3& position : mesh.positions) {
            mesh.colors.push_back(
                (piece.color * (1 - piece.stain * (1 + Mottle(position)) / 2)).WithAlpha(piece.color.a));
        }

        const glm::ivec3 square = cell > 0 ? glm::floor(bounds.Center() / cell) : Vector3(0);
        const std::string name =
            cell > 0 ? fmt::format("{} {} {}", piece.material, square.x, square.z) : piece.material;
        ModelData& node = nodes[name];
        node.name = name;
        node.material = "Bundles/Places/Materials/" + piece.material;
        if (hasDistantForm && (!piece.lit || glm::length(bounds.Size()) > detail)) {
            for (const std::uint32_t index : distant) node.distantIndices.push_back(index + node.mesh.positions.size());
        }
        node.mesh.Append(mesh);
    }
    ModelData root{.name = model.Require("name")};
    for (auto& [name, node] : nodes) root.children.push_back(std::move(node));
    return root;
}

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

void MakeModels(PlaceSheet sheet, Outputs& out) {
    for (const Markup& model : sheet.Models()) {
        const std::string address = "Bundles/Places/Models/" + model.Require("name");
        const Site site = sheet.Build(model);
        out.Write(address + ".glb", WriteGlb(Bake(model, site)));
        out.Write(address + ".xml",
                  fmt::format(
                      "<Model src=\"{}.glb\">\n<Object name=\"Colliders\" static=\"true\">\n{}</Object>\n{}</Model>\n",
                      address, Elements(site.colliders), Elements(site.includes)));
    }
}

void PlanPlaces(Plan& plan) {
    for (const Path& file : plan.Sources("assets/places", ".xml")) {
        const PlaceSheet sheet(file, plan.root / "assets/Bundles/Places");
        if (sheet.Models().empty()) continue;
        std::vector<Path> inputs = sheet.Sources();
        for (const char* code : {"places", "modelling", "catalogue/ShapeSheet.cpp", "catalogue/PathText.cpp"}) {
            inputs.push_back(plan.root / "src/content" / code);
        }
        plan.Add({"Places/" + file.stem().string(), inputs, [sheet](Outputs& out) { MakeModels(sheet, out); }});
    }
}

const Recipe places(Stage::Make, PlanPlaces);

} // namespace
} // namespace rz::content
