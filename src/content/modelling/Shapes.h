#pragma once

#include <functional>

#include "content/modelling/Curves.h"
#include "platform/geometry/MeshData.h"

// Each shape comes with normals, which are smooth except across edges sharper than `CreaseAngle`.
namespace rz::content {

inline constexpr float CreaseAngle = 50;

// The triangles of a loft with no normals, and with the sections' points as its vertices, in order.
MeshData Skin(const std::vector<Polyline>& sections, Ends sectionEnds = Ends::Open);
// A skin over sections of equally many points. It faces cross(along a section, towards the next section).
MeshData Loft(const std::vector<Polyline>& sections, Ends sectionEnds = Ends::Open, float creaseAngle = CreaseAngle);

struct SweepOptions {
    Ends path = Ends::Open;
    // A closed profile on an open path is capped at both ends.
    Ends profile = Ends::Closed;
    // Where the profile's y points: one direction, or one a point of the path. With none it starts upwards and
    // twists as little as it can.
    Polyline ups;
    // The profile's size, by the share of the path's length that lies behind.
    std::function<Vector2(float)> scale;
    float creaseAngle = CreaseAngle;
};

// Along +Z with +Y up, the profile's x and y are the world's. Bends are mitred.
MeshData Sweep(const Outline& profile, const Polyline& path, const SweepOptions& options = {});
MeshData Tube(const Polyline& path, float radius, int sides = 8, Ends ends = Ends::Open);

// Turns (radius, height) points about +Y. The surface faces right of the way they run: outwards while they rise.
MeshData Lathe(const Outline& profile, int segments, float creaseAngle = CreaseAngle);
MeshData Ellipsoid(Vector3 radii, int segments = 12);

// The flat inside of an outline in the XY plane, facing +Z. The outline may be concave.
MeshData Fill(const Outline& outline);
// An outline in the XY plane, from z = -depth / 2 to depth / 2, with its edges rounded by `bevel`.
MeshData Extrude(const Outline& outline, float depth, float bevel = 0, int bevelSteps = 1);
// Centred on the origin: 12 triangles with no radius, 108 with one step, 300 with two. Its faces shade flat.
MeshData RoundedBox(Vector3 size, float radius = 0, int steps = 1);

} // namespace rz::content
