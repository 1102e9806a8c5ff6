#pragma once

#include "platform/geometry/MeshData.h"

namespace rz::Primitives {

// The shapes that Mesh::Load lists. Throws an Error for another name.
MeshData Named(std::string_view name);

// Adds a rectangle that faces whoever sees `right` to the right and `up` upwards; each reaches from the centre to
// an edge.
void AddQuad(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up, Color color = Colors::White);
// Joins the mesh's last columns * rows vertices, which run as text does when seen from the front.
void JoinGrid(MeshData& mesh, int columns, int rows);

} // namespace rz::Primitives
