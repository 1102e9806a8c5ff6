#pragma once

#include <functional>

#include "content/modelling/Curves.h"
#include "platform/geometry/MeshData.h"

namespace rz::content {

MeshData Placed(MeshData mesh, Vector3 position, Vector3 eulerAngles = {}, Vector3 scale = Vector3(1));
// The mesh and its reflection in the plane x = 0.
MeshData WithMirror(MeshData mesh);
// Inside out.
MeshData Flipped(MeshData mesh);
MeshData Colored(MeshData mesh, Color color);
MeshData Colored(MeshData mesh, const std::function<Color(Vector3)>& colorAt);

// Seen from both sides.
MeshData TwoSided(MeshData mesh);
// Every vertex moved along its normal.
MeshData Swollen(MeshData mesh, float distance);
// Only these triangles, and the positions, normals and colours that they use.
MeshData Subset(const MeshData& mesh, const std::vector<std::uint32_t>& indices);

// With new normals, smooth across every edge that bends by less than the angle. Points that coincide count as one,
// and triangles with no area are dropped. Only positions and colours are kept.
MeshData Creased(const MeshData& mesh, float angle);

// A value for each point of space, whose zero is a surface to cut along.
using Field = std::function<float(Vector3)>;

// Removes the part where the field is negative, and returns it. Triangles are cut where the field changes sign
// along an edge, so a feature smaller than they are is missed. Only positions, normals and colours are kept.
MeshData CutOut(MeshData& mesh, const Field& field);

// Removes exactly what lies within a closed outline, and returns it. `view` turns a position into the outline's x
// and y and a height; triangles that do not reach above `lowest` stay.
MeshData StampOut(MeshData& mesh, const Outline& outline, const glm::mat3& view = glm::mat3(1), float lowest = -1e6f);

} // namespace rz::content
