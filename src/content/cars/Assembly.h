#pragma once

#include <map>

#include "platform/geometry/ModelData.h"

namespace rz::content {

// What a surface is made of. All of one coat in an assembly is one mesh, and so one draw call.
enum class Coat { Paint, Paint2, Glass, Chrome, Details, Lenses, Interior, Underside, FrontLit, BrakeLit, ReverseLit };

// Meshes that move, show and hide together: the body, the bed, a kit.
struct Assembly {
    // The colour is for a mesh that has none, in a coat that takes colours.
    void Add(Coat coat, MeshData mesh, Color color = Color::Rgb(0x0B0B0C));
    // The mesh and its twin on the other side.
    void AddPair(Coat coat, MeshData mesh, Color color = Color::Rgb(0x0B0B0C));

    // A node a coat, named after it behind the prefix, and the markers of the flares.
    std::vector<ModelData> Nodes(const std::string& prefix) const;
    // A node that is the painted mesh and holds the others.
    ModelData PaintedNode(const std::string& name) const;

    std::map<Coat, MeshData> meshes;
    // By the lit coat that they belong to.
    std::map<Coat, std::vector<Vector3>> flares;
};

const char* MaterialOf(Coat coat);
// Empty nodes "<name>0", "<name>1" ... under one "<name>s".
ModelData Markers(const std::string& name, const std::vector<Vector3>& positions);
// Puts the node's origin at the pivot, leaving all that it holds where it is.
void MoveOrigin(ModelData& node, Vector3 pivot);

} // namespace rz::content
