#pragma once

#include "platform/geometry/MeshData.h"

// The handles of a TransformGizmo, along +X, in 720ths of the screen's height.
namespace rz::GizmoShapes {

// A shaft ending in a cone (move) or a cube (scale).
MeshData Arrow(float length, bool boxEnd);
// A circle about X.
MeshData Ring(float radius, int segments);
MeshData Cube(float side);

} // namespace rz::GizmoShapes
