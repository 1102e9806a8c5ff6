/*
 * Checks the mesh tools by measuring what they produce: enclosed volume, bounds, winding, baked
 * shade and triangle counts. Volume serves the solids, the cut and the stamp alike, while
 * TriangleTree casts rays to compare one surface with another. Sheet supplies a flat or ridged
 * grid for the simplifying test, which sets limits both on how many triangles stay and on how far
 * the surface may stray.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "content/modelling/Baking.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"
#include "content/modelling/TriangleTree.h"

namespace rz::content {
namespace {

// Right only for a closed mesh whose triangles all face outwards.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift leaves a closed mesh's volume as it is. Without it, a hole in a plane through
        // the origin would add nothing to the sum and go unnoticed.
        const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]] + Vector3(1, 2, 3); };
        // Each triangle forms a tetrahedron with the origin, and its signed volume is a sixth of
        // this product. Parts outside the solid cancel out, and a mesh turned inside out gives a
        // negative sum.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(Modelling, SolidsAreClosedAndFaceOutwards) {
    const Outline clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The last number is the exact volume: the ell has an area of 3 and a depth of 2, which makes
    // 6, and the sweep carries a unit square along 2 + 2. The 2% allowed below covers facets and
    // bevels; a circle of 48 sides loses about 0.3% of its area.
    const std::tuple<const char*, MeshData, float> solids[] = {
        {"box", RoundedBox({1, 2, 3}), 6},
        {"rounded box", RoundedBox(Vector3(2), 1, 6), 4.19f},
        {"ellipsoid", Ellipsoid({1, 2, 1}, 48), 8.38f},
        {"lathe", Lathe({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 48), 2 * Pi},
        {"concave extrusion", Extrude(clockwiseEll, 2, 0.02f, 2), 6},
        {"mitred sweep", Sweep(RoundedRectangle({1, 1}, 0), {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}}), 4},
        {"upright tube", Tube({{0, 0, 0}, {0, 2, 0}}, 1, 48), 2 * Pi},
        {"mirrored pair", WithMirror(Placed(RoundedBox(Vector3(1)), {2, 0, 0})), 2},
    };
    for (const auto& [name, mesh, volume] : solids) {
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
            // The winding must agree with the stored normal of the first corner. A triangle
            // without area gives 0 and fails too.
            ASSERT_GT(glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), mesh.normals[mesh.indices[i]]), 0) << name;
        }
    }
}

TEST(Modelling, GraphKeepsCornersAndNeverOvershoots) {
    const Graph graph({{{0, 0}}, {{0.1f, 1}}, {{2, 1}, true}, {{3, 0}}});
    // Runs past both ends of the graph as well; the values must stay between 0 and 1, the range of
    // its points.
    for (float x = -1; x < 4; x += 0.01f) EXPECT_NEAR(graph(x), 0.5f, 0.5001f);
    // The point at 2 is marked as a corner, so the last stretch falls straight from 1 to 0 and is
    // 0.75 a quarter of the way along.
    EXPECT_NEAR(graph(2.25f), 0.75f, 1e-5f);
}

TEST(Modelling, CutFollowsTheField) {
    MeshData ball = Ellipsoid(Vector3(1));
    // CutOut returns the part where the field is negative, here above y = 0.3, and leaves the rest
    // in the ball.
    const MeshData cap = CutOut(ball, [](Vector3 point) { return 0.3f - point.y; });
    EXPECT_NEAR(cap.ComputeBounds().min.y, 0.3f, 1e-3f);
    EXPECT_NEAR(ball.ComputeBounds().max.y, 0.3f, 1e-3f);
    ball.Append(cap);
    EXPECT_NEAR(Volume(ball), Volume(Ellipsoid(Vector3(1))), 1e-3f);
}

TEST(Modelling, StampCutsAnOutlineSmallerThanATriangle) {
    MeshData box = RoundedBox(Vector3(10));
    const MeshData piece = StampOut(box, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, glm::mat3(1), 0);
    // A cone over an area of 3, from a point 8 below it.
    EXPECT_NEAR(Volume(piece), 8, 1e-2f);
    // The stamped face lies at z = 5 and Volume shifts it by 3, hence the height of 8 and 3 * 8 /
    // 3 = 8. The box now lacks that face, so its sum drops from 1000 to 992.
    EXPECT_NEAR(Volume(box), 992, 1e-2f);
}

TEST(Modelling, BakingShadesWhatIsCoveredAndThinsWhatIsFine) {
    ModelData model{.mesh = Ellipsoid(Vector3(1), 32)};
    model.children.push_back({.position = {0, 1.1f, 0}, .mesh = RoundedBox({4, 0.1f, 4})});
    // The plate is 0.1 thick around y = 1.1, so its top is at 1.15. The ray finds it there only if
    // Flattened applies the child's position.
    EXPECT_NEAR(TriangleTree(Flattened(model)).Cast({{0, 5, 0}, -Axis::Up})->point.y, 1.15f, 1e-4f);

    BakeOcclusion(model);
    for (size_t i = 0; i < model.mesh.positions.size(); ++i) {
        // The top of the ball is 0.05 below the plate and must be nearly black, while the lower
        // half must stay exactly unshaded.
        if (model.mesh.positions[i].y > 0.99f) EXPECT_LT(model.mesh.occlusion[i], 0.1f);
        if (model.mesh.positions[i].y < 0) EXPECT_EQ(model.mesh.occlusion[i], 1);
    }
    AddDistantIndices(model, 0.05f);
    EXPECT_GT(model.distantIndices.size(), 60u);
    EXPECT_LT(model.distantIndices.size(), model.mesh.indices.size() / 2);
}

// Fine squares 2 cm wide over a metre, bent into a ridge where `bend` is not zero.
MeshData Sheet(float bend) {
    std::vector<Polyline> rows;
    for (int y = 0; y <= 50; ++y) {
        Polyline& row = rows.emplace_back();
        // 51 points 0.02 apart span one unit. The ridge is highest at column 25 and falls to about
        // 0.37 of that ten columns away.
        for (int x = 0; x <= 50; ++x)
            row.emplace_back(x * 0.02f, y * 0.02f, bend * glm::exp(-glm::pow((x - 25) * 0.1f, 2.0f)));
    }
    MeshData sheet = Skin(rows);
    sheet.ComputeNormals();
    return sheet;
}

TEST(Modelling, SimplifyingThinsOnlyWhereTheLightStaysTheSame) {
    MeshData shaded = Sheet(0);
    for (const Vector3& position : shaded.positions)
        shaded.occlusion.push_back(glm::sin(position.x * 12) * 0.5f + 0.5f);
    MeshData painted = Sheet(0);
    for (const Vector3& position : painted.positions) painted.colors.push_back(Color(position.y, 0, 0));
    // The last number is the largest share of triangles that may remain. 1 demands no thinning, so
    // those cases test only that the surface stays faithful. The even colour can be interpolated
    // over large triangles; the wave cannot.
    const std::tuple<const char*, MeshData, float> cases[] = {
        {"a flat sheet", Sheet(0), 0.05f},           {"a ridge", Sheet(0.004f), 0.6f},
        {"a shade that waves", shaded, 1},           {"a colour that runs evenly", painted, 0.05f},
        {"a ball", Ellipsoid(Vector3(0.3f), 32), 1},
    };
    for (const auto& [name, mesh, share] : cases) {
        const MeshData simpler = Simplified(mesh, 0.001f);
        EXPECT_LE(simpler.TriangleCount(), mesh.TriangleCount() * share) << name;
        EXPECT_GT(simpler.TriangleCount(), 0u) << name;
        // Every vertex that is left is used, and keeps what it had.
        std::vector<bool> used(simpler.positions.size());
        for (const std::uint32_t index : simpler.indices) used[index] = true;
        EXPECT_EQ(std::ranges::count(used, false), 0) << name;
        const TriangleTree original(mesh);
        for (size_t i = 0; i < simpler.positions.size(); ++i) {
            // Starts 0.01 above the vertex and looks back along its normal, so a hit within 0.0101
            // puts the vertex at most 0.0001 beneath its old surface.
            const auto hit = original.Cast({simpler.positions[i] + simpler.normals[i] * 0.01f, -simpler.normals[i]});
            ASSERT_TRUE(hit) << name;
            EXPECT_LT(hit->distance, 0.0101f) << name;
            EXPECT_GT(glm::dot(hit->normal, simpler.normals[i]), 0.9999f) << name;
        }
        // Where a vertex went, the simpler surface lights and colours its place nearly as it did.
        const TriangleTree surface(simpler);
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // Starting 0.002 outside with a reach of 0.004, the ray finds the simpler surface only
            // within 0.002 on either side of the old vertex.
            const auto hit = surface.Cast({mesh.positions[i] + mesh.normals[i] * 0.002f, -mesh.normals[i]}, 0.004f);
            ASSERT_TRUE(hit) << name;
            EXPECT_GT(glm::dot(hit->normal, mesh.normals[i]), glm::cos(glm::radians(2.1f))) << name;
            // Interpolates a vertex attribute at the hit point from the triangle's three corners,
            // as drawing it would.
            const auto blend = [&](const auto& values) {
                return values[simpler.indices[hit->firstIndex]] * hit->weights.x +
                       values[simpler.indices[hit->firstIndex + 1]] * hit->weights.y +
                       values[simpler.indices[hit->firstIndex + 2]] * hit->weights.z;
            };
            if (!mesh.occlusion.empty()) EXPECT_NEAR(blend(simpler.occlusion), mesh.occlusion[i], 0.031f) << name;
            if (!mesh.colors.empty()) EXPECT_NEAR(blend(simpler.colors).r, mesh.colors[i].r, 0.01f) << name;
        }
    }
}

} // namespace
} // namespace rz::content
