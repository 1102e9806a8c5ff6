/*
 * Merges several meshes into one and checks where the vertices end up and how many triangles there
 * are. The first test hands a list of renderers to the combiner directly; the second leaves it to
 * a component that gathers its own parts within one frame and hides the child it has merged.
 */
#include "car/meshes/MeshesCombiner.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace rz {

using MeshesCombinerTest = EngineTest;

TEST_F(MeshesCombinerTest, PartsKeepTheirWorldPlaceAsTheMergedMeshsOwn) {
    SceneObject& left = Build(R"(<MeshRenderer mesh="Cube" material="Materials/Unlit"/>)");
    SceneObject& right = Build(R"(<MeshRenderer mesh="Cube" material="Materials/Unlit" position="5 0 0"/>)");
    SceneObject& target = Build(R"(<Object position="10 0 0"/>)");
    const auto material = Material::Load("Materials/Unlit");
    MeshesCombiner::CombineMeshesToObject(
        target, {left.GetComponent<MeshRenderer>(), right.GetComponent<MeshRenderer>()}, material);

    const Ref<MeshRenderer> merged = target.GetComponent<MeshRenderer>();
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->material, material);
    // Cubes at x 0 and 5 span -0.5 to 5.5 in the world, and those numbers become the merged mesh's
    // local ones. The target's own offset of 10 then comes on top, so the mesh is drawn from 9.5.
    const Bounds bounds = merged->mesh->LocalBounds();
    EXPECT_FLOAT_EQ(bounds.min.x, -0.5f);
    EXPECT_FLOAT_EQ(bounds.max.x, 5.5f);
    EXPECT_FLOAT_EQ(merged->WorldBounds().min.x, 9.5f);
    EXPECT_EQ(merged->mesh->Data().TriangleCount(),
              2 * left.GetComponent<MeshRenderer>()->mesh->Data().TriangleCount());
    EXPECT_TRUE(left.ActiveSelf() && right.ActiveSelf());

    SceneObject& empty = Build("<Object/>");
    // An empty list still gives the target a renderer with a mesh, just one without vertices.
    MeshesCombiner::CombineMeshesToObject(empty, {}, material);
    EXPECT_TRUE(empty.GetComponent<MeshRenderer>()->mesh->Data().positions.empty());
    EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(MeshesCombinerTest, ACombinerDrawsItsActivePartsAsOneAndHidesThem) {
    SceneObject& car = Build(R"(
        <MeshRenderer component="MeshCombiner" mesh="Cube" material="Materials/Unlit">
            <MeshRenderer name="Door" mesh="Cube" material="Materials/Unlit" position="2 0 0"/>
            <MeshRenderer name="Spare" mesh="Cube" material="Materials/Unlit" active="false"/>
        </MeshRenderer>)");
    RunFrames(1);
    const Ref<MeshRenderer> own = car.GetComponent<MeshRenderer>();
    EXPECT_TRUE(car.ActiveSelf());
    EXPECT_FALSE(car.Find("Door")->ActiveSelf());
    EXPECT_FLOAT_EQ(own->mesh->LocalBounds().max.x, 2.5f);
    // The inactive Spare lies exactly where the car's own cube is, so the bounds could not betray
    // it; the triangle count would be three cubes instead of two.
    EXPECT_EQ(own->mesh->Data().TriangleCount(),
              2 * car.Find("Door")->GetComponent<MeshRenderer>()->mesh->Data().TriangleCount());
}

} // namespace rz
