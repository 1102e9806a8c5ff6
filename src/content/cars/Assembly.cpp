/*
 * Sorts the meshes of a group of car parts into one mesh per coat, and turns the result into model
 * nodes with names and materials. Pieces go in through Add or AddPair; the nodes come out either
 * side by side or as children of the painted mesh. Both ways draw on one table that is indexed by
 * the coat.
 */
#include "content/cars/Assembly.h"

#include <fmt/format.h>

#include "content/modelling/MeshEdits.h"

namespace rz::content {
namespace {

struct CoatInfo {
    const char* node;
    const char* material;
    bool takesColors = true;
    const char* flare = nullptr;
};

// The rows stand in the order of the Coat values, because InfoOf indexes by the number of the
// value. A new coat needs its row at the same place.
constexpr CoatInfo Coats[] = {
    {"body", "Materials/Paint/Glossy", false},
    {"body2", "Materials/Paint/Glossy", false},
    {"glass", "Materials/Car/Glass", false},
    {"chrome", "Materials/Car/Chrome", false},
    {"details", "Materials/Car/Trim"},
    {"lenses", "Materials/Car/Lens"},
    {"interior", "Materials/Car/Interior"},
    {"underside", "Materials/Car/Underside"},
    {"frontlights", "Materials/Car/LitLens", true, "frontFlare"},
    {"backredlights", "Materials/Car/LitLens", true, "backRedFlare"},
    {"backwhitelights", "Materials/Car/LitLens", true, "backWhiteFlare"},
};

const CoatInfo& InfoOf(Coat coat) {
    return Coats[static_cast<int>(coat)];
}

} // namespace

void Assembly::Add(Coat coat, MeshData mesh, Color color) {
    if (mesh.indices.empty()) return;
    // A coat that takes no colours drops those of the mesh; another coat fills them in where they
    // are missing. The meshes appended to one coat therefore agree on whether they have colours.
    if (!InfoOf(coat).takesColors)
        mesh.colors.clear();
    else if (mesh.colors.empty())
        mesh = Colored(std::move(mesh), color);
    meshes[coat].Append(mesh);
}

void Assembly::AddPair(Coat coat, MeshData mesh, Color color) {
    Add(coat, WithMirror(std::move(mesh)), color);
}

std::vector<ModelData> Assembly::Nodes(const std::string& prefix) const {
    std::vector<ModelData> nodes;
    for (const auto& [coat, mesh] : meshes) {
        std::string name = InfoOf(coat).node;
        // A car has one set of lights, wherever they are mounted.
        if (!prefix.empty() && !InfoOf(coat).flare) {
            // With the prefix "kit1", "glass" becomes "kit1Glass".
            name[0] = char(std::toupper(name[0]));
            name.insert(0, prefix);
        }
        nodes.push_back({.name = name, .mesh = mesh, .material = MaterialOf(coat)});
    }
    for (const auto& [coat, positions] : flares) nodes.push_back(Markers(InfoOf(coat).flare, positions));
    return nodes;
}

ModelData Assembly::PaintedNode(const std::string& name) const {
    // Works on a copy, from which the paint is taken out so that Nodes does not return it a second
    // time. Without any paint the lookup makes an empty mesh.
    Assembly rest = *this;
    ModelData node{.name = name, .mesh = rest.meshes[Coat::Paint], .material = MaterialOf(Coat::Paint)};
    rest.meshes.erase(Coat::Paint);
    node.children = rest.Nodes(name);
    return node;
}

const char* MaterialOf(Coat coat) {
    return InfoOf(coat).material;
}

ModelData Markers(const std::string& name, const std::vector<Vector3>& positions) {
    ModelData group{.name = name + "s"};
    for (const Vector3& position : positions)
        group.children.push_back({.name = fmt::format("{}{}", name, group.children.size()), .position = position});
    return group;
}

void MoveOrigin(ModelData& node, Vector3 pivot) {
    // A node at height 1 with its pivot at 0.4 has a shift of 0.6: the node sinks by that much
    // while its vertices and children rise by it.
    const Vector3 shift = node.position - pivot;
    node.position = pivot;
    node.mesh.Transform(Compose(shift));
    for (ModelData& child : node.children) {
        child.position += shift;
        // A leaf with a mesh has its position worked into its vertices and ends at the origin of
        // its parent. Empty markers keep their positions, which are all they have.
        if (!child.mesh.indices.empty() && child.children.empty()) MoveOrigin(child, {});
    }
}

} // namespace rz::content
