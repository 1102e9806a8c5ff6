/*
 * Checks that drawing many renderers together changes the cost and not the picture. The first test
 * compares a batched car with an unbatched twin through a long run of changes; the others count
 * draw calls and triangles for a car and for static scenery. All pieces are placed from one seeded
 * sequence, so a run can be repeated and the twins match as long as both draw the same numbers in
 * the same order.
 */
#include "platform/core/Random.h"
#include "platform/render/BatchGroup.h"
#include "platform/render/RenderTest.h"

namespace rz {
namespace {

class BatchingTest : public RenderTest {
protected:
    MeshRenderer& Add(SceneObject& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
        SceneObject& object = SceneObject::Create("Piece", parent);
        Scatter(object);
        return object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    // Over one plane, as decals lie on one skin.
    void Scatter(SceneObject& object) {
        // At one depth only the sorting order decides which decal covers which, so a batch that
        // mixed up the order would show.
        object.SetLocalPosition({random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f), 0});
        // About half the pieces are mirrored by a negative width, which turns their triangles
        // about; a batch has to allow for that when it joins them with the others.
        object.SetLocalScale({random.Value() < 0.5f ? -0.7f : 0.9f, 0.8f, 0.5f});
    }

    MeshRenderer& AddDecal(SceneObject& parent, std::shared_ptr<Material> atlas, int order) {
        // Each decal has its own copy of the quad, as the colour is set on the mesh and would
        // otherwise show on every user of the shared one.
        const auto mesh = std::make_shared<Mesh>(Mesh::Load("Quad")->Data());
        mesh->SetColor({random.Value(), random.Value(), random.Value()});
        MeshRenderer& decal = Add(parent, mesh, std::move(atlas));
        decal.sortingOrder = order;
        return decal;
    }

    RandomSequence random{5};
};

TEST_F(BatchingTest, AGroupLooksAsItsMembersDoWhateverHappensToThem) {
    const std::shared_ptr<Material> solids[] = {Material::Load("Materials/Lit"), Material::Load("Materials/Car/Lens")};
    // The copy looks the same but is another material. Decals take the two in turn along the
    // sorting order, so they cannot simply be gathered by material.
    const std::shared_ptr<Material> atlases[] = {Material::Load("Glass"), Material::Load("Glass")->Copy()};
    // Twins, of which only the first is batched.
    SceneObject* cars[] = {&Build("<BatchGroup><Object/></BatchGroup>"), &Build("<Object><Object/></Object>")};
    std::vector<Ref<MeshRenderer>> pieces[2];

    for (int step = 0; step < 60; ++step) {
        Bitmap pictures[2];
        for (int twin = 0; twin < 2; ++twin) {
            // Both twins start each step from the same seed, and so choose the same piece and the
            // same change.
            random = RandomSequence(step);
            SceneObject& car = *cars[twin];
            SceneObject& wheel = car.Child(0);
            for (int i = 0; step == 0 && i < 60; ++i) {
                pieces[twin].push_back(i % 2 ? AddDecal(car, atlases[i / 2 % 2], i)
                                             : Add(i % 4 ? car : wheel, Mesh::Load("Sphere"), solids[i % 3 % 2]));
            }
            const int index = random.Range(0, 60);
            // A piece destroyed in an earlier step leaves an empty reference, and the change of
            // that step is then left out for both twins.
            if (const Ref<MeshRenderer> piece = pieces[twin][index]) {
                switch (step % 10) {
                    case 1: Scatter(piece->Object()); break;
                    case 2: wheel.SetLocalEuler({0, 0, step * 7.0f}); break;
                    case 3: car.SetLocalEuler({0, 0, step * 3.0f}); break;
                    case 4: piece->material = solids[1]; break;
                    case 5: piece->mesh = Mesh::Load("Cone"); break;
                    case 6: piece->sortingOrder = 100 + step; break;
                    case 7: piece->Object().SetActive(false); break;
                    case 8: Destroy(piece->Object()); break;
                    case 9: piece->Object().SetParent(wheel, SceneObject::Keep::LocalPose); break;
                    default: pieces[twin][1]->mesh->SetColor({random.Value(), 0, 1});
                }
            }
            // Most pictures are taken just after a change, while the batches may still be catching
            // up. Steps 15, 31 and 47 wait five seconds instead, so that settled batches are
            // compared as well.
            RunSeconds(step % 16 == 15 ? 5 : 0.02);
            // Both cars live in one scene, so the one to be pictured comes to the middle and its
            // twin goes out of view.
            car.SetPosition({});
            cars[1 - twin]->SetPosition({100, 0, 0});
            pictures[twin] = Look();
        }
        ASSERT_LT(Difference(pictures[0], pictures[1]), 0.05) << "step " << step;
    }
}

TEST_F(BatchingTest, AFullCarCostsFewDrawCallsRollingOrBeingDecorated) {
    SceneObject& car = Build("<BatchGroup/>");
    std::vector<MeshRenderer*> decals;
    for (int i = 0; i < 300; ++i) decals.push_back(&AddDecal(car, Material::Load("Glass"), i));
    for (int i = 0; i < 100; ++i) Add(car, Mesh::Load("Cube"), Material::Load("Materials/Lit"));
    std::vector<SceneObject*> wheels;
    for (int i = 0; i < 4 * 70; ++i) {
        if (i % 70 == 0) wheels.push_back(&SceneObject::Create("Wheel", car));
        Add(*wheels.back(), Mesh::Load("Cube"), Material::Load("Materials/Lit"));
    }
    Look();
    // One call for the 300 decals and one for all 380 cubes, those on the wheels included.
    EXPECT_EQ(DrawCalls(), 2);

    for (SceneObject* wheel : wheels) wheel->SetLocalEuler({0, 0, 30});
    decals[150]->Object().SetLocalPosition({});
    Look();
    // One call for the cubes that stayed, one for each turned wheel, and three for the decals:
    // those before number 150, that one by itself, and those after it, since the sorting order
    // must hold.
    EXPECT_EQ(DrawCalls(), 1 + 4 + 3);

    // After five quiet seconds everything that moved is joined again.
    RunSeconds(5);
    Look();
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(BatchingTest, SceneryIsJoinedCulledAndSimplifiedWithDistance) {
    const MeshData cube = Mesh::Load("Cube")->Data();
    // The second list is the simpler form for a distance: the first six indices, or 2 of the
    // cube's 12 triangles.
    const auto mesh = std::make_shared<Mesh>(cube, std::vector(cube.indices.begin(), cube.indices.begin() + 6));
    SceneObject& town =
        Build(R"(<Object static="true"><Object position="20 0 20"/><Object position="900 0 20"/></Object>)");
    for (int i = 0; i < 40; ++i) Add(town.Child(i % 2), mesh, Material::Load("Materials/Lit"));
    camera->orthographic = false;
    camera->Object().SetPosition({20, 0, 10});
    Look();
    EXPECT_EQ(DrawCalls(), 1);
    // Twenty pieces stand at each place. Those near the camera are drawn in full, 240 triangles,
    // and those at x = 900 are culled.
    EXPECT_EQ(Service<Gpu>().Drawn().triangles, 20 * 12);

    Destroy(town.Child(0).Child(0));
    RunFrames(1);
    camera->Object().SetPosition({20, 0, -30});
    Look();
    // From 50 units away the simple form is drawn, and the destroyed piece is gone from the joined
    // scenery: 19 * 2 = 38 triangles.
    EXPECT_EQ(Service<Gpu>().Drawn().triangles, 19 * 2);
}

} // namespace
} // namespace rz
