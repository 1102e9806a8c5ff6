#pragma once

#include <functional>

#include "platform/geometry/MeshData.h"

namespace rz::content {

MeshData Placed(MeshData mesh, Vector3 position, Vector3 eulerAngles = {}, Vector3 scale = Vector3(1));
// The mesh and its reflection in the plane x = 0.
MeshData WithMirror(MeshData mesh);
// Inside out.
MeshData Flipped(MeshData mesh);
MeshData Colored(MeshData mesh, Color color);
MeshData Colored(MeshData mesh, const std::function<Color(Vector3)>& colorAt);

// With new normals, smooth across every edge that bends by less than the angle. Points that coincide count as one,
// and triangles with no area are dropped. Only positions and colours are kept.
MeshData Creased(const MeshData& mesh, float angle);

// A value for each point of space, whose zero is a surface to cut along.
using Field = std::function<float(Vector3)>;

// Removes the part where the field is negative, and returns it. Triangles are cut where the field changes sign
// along an edge, so a feature smaller than they are is missed. Only positions, normals and colours are kept.
MeshData CutOut(MeshData& mesh, const Field& field);

} // namespace rz::content
