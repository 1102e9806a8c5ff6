/*
 * Runs the developer tools as components in small scenes built from XML text. A tool is set off by
 * a key, a direct call or by becoming active, and the test then reads the meshes, places,
 * references and log entries it leaves behind. Much of the work is spread over frames, so the
 * number of frames run between two steps is part of a test. Several cases also check that a tool
 * changes its own copy and not the shared mesh or material.
 */
#include "car/body/Sparks.h"
#include "devtools/CarLoaderTest.h"
#include "devtools/CarsPrefabChanger.h"
#include "devtools/CoroutineSequenceTest.h"
#include "devtools/LerperTest.h"
#include "devtools/MeshComplexParallel.h"
#include "devtools/MeshRemover.h"
#include "devtools/PrefabReplacer.h"
#include "devtools/SuspensionReplacer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/templates/Template.h"
#include "support/EngineTest.h"

namespace rz {

class DevToolsTest : public EngineTest {
protected:
    // Pressing and letting go fall into different frames, so each call also moves the scene on by
    // two frames.
    void Release(const std::string& key) {
        Input::Send({.kind = InputEvent::Kind::KeyDown, .text = key});
        RunFrames(1);
        Input::Send({.kind = InputEvent::Kind::KeyUp, .text = key});
        RunFrames(1);
    }
    // The first vertex stands for the whole mesh; at() throws if the mesh has no colours.
    static Color ColorOf(SceneObject& object) { return object.GetComponent<MeshRenderer>()->mesh->Data().colors.at(0); }
};

TEST_F(DevToolsTest, TheColourSequenceRestartsOnQAndStopsOnW) {
    SceneObject& box = Build(R"(<MeshRenderer component="CoroutineSequenceTest" meshfilter="#" mesh="Cube"
                                              material="Materials/Unlit"/>)");
    RunFrames(1);
    Release("Q");
    RunFrames(10);
    // Restarts the sequence while the first run is still in its opening phase. Step 0 is therefore
    // logged twice but step 19 once, and the end is reached once. The 50 frames that follow are
    // enough for the second run to finish.
    Release("Q");
    RunFrames(50);
    EXPECT_EQ(ColorOf(box), (Color{1, 0, 1, 1}));
    std::vector<std::string> log = TakeLog();
    EXPECT_EQ(std::ranges::count(log, "- set color :  red or blue - 0"), 2);
    EXPECT_EQ(std::ranges::count(log, "- set color :  red or blue - 19"), 1);
    EXPECT_EQ(std::ranges::count(log, "stop sequence"), 1);
    // The tool must colour a mesh of its own: the loaded Cube is shared, and a tint on it would
    // show on other objects.
    EXPECT_NE(Mesh::Load("Cube")->Data().colors.at(0), ColorOf(box));

    Release("Q");
    RunFrames(5);
    // Stops the run halfway. The colour then has to hold for 60 frames, and the entry that marks a
    // finished sequence must be missing.
    Release("W");
    const Color stopped = ColorOf(box);
    RunFrames(60);
    EXPECT_EQ(ColorOf(box), stopped);
    log = TakeLog();
    EXPECT_EQ(std::ranges::count(log, "stop sequence"), 0);
    EXPECT_EQ(std::ranges::count(log, "set color :  yellow or white - 0"), 0);
}

TEST_F(DevToolsTest, TheLerperClosesOnItsEndAndALongFrameLandsOnIt) {
    SceneObject& mover = Build(R"(<Object component="LerperTest" end="#End" point="#Point">
                                      <Object name="End" position="10 0 0"/><Object name="Point" position="0 0 4"/>
                                  </Object>)");
    // As children, the two targets would move along with the mover and it could never reach them,
    // so they are taken out first.
    mover.Find("End")->SetParent({});
    mover.Find("Point")->SetParent({});
    RunFrames(1);
    const float before = mover.Position().x;
    RunFrames(1);
    // A frame covers speed times frame time of what is left, here 2 times 1/60. From x = 4 that
    // would be 6 * 2 / 60 = 0.2, so the steps shrink as the end comes near.
    EXPECT_NEAR(mover.Position().x - before, (10 - before) * 2.0f / 60, 1e-4f);
    // A frame longer than 1 / speed.
    mover.GetComponent<LerperTest>()->speed = 8;
    // 8 * 0.2 is 1.6, more than the whole way. The share has to be capped at 1, or the mover would
    // shoot past x = 10.
    engine.RunFrame(0.2);
    EXPECT_EQ(mover.Position(), Vector3(10, 0, 0));
    // Turns the mover to its other target, which the next long frame again reaches in one step.
    mover.GetComponent<LerperTest>()->UpdateLerp();
    engine.RunFrame(0.2);
    EXPECT_EQ(mover.Position(), Vector3(0, 0, 4));
}

TEST_F(DevToolsTest, TakingATriangleOutMovesTheRestForward) {
    std::vector tris{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The length stays the same: the later triangles move up by three places and the last one
    // remains as a copy, so 6, 7, 8 appears twice.
    EXPECT_EQ(MeshRemover::RemoveTriangle(0, tris), (std::vector{3, 4, 5, 6, 7, 8, 6, 7, 8}));
    std::vector marked{0, 1, 2, 3, 4, 5, -1, 7, 8, 9, 10, 11};
    // A triangle that starts with -1 ends the move. It is still copied forward to place 3, but 9,
    // 10, 11 behind it stay where they are.
    EXPECT_EQ(MeshRemover::RemoveTriangle(0, marked), (std::vector{3, 4, 5, -1, 7, 8, -1, 7, 8, 9, 10, 11}));
}

TEST_F(DevToolsTest, QTakesAwayTheTriangleUnderThePointer) {
    Build(R"(<Camera tag="MainCamera" position="0 0 -5"/>)");
    SceneObject& wall = Build(R"(<MeshRenderer component="MeshCollider MeshRemover" material="Materials/Unlit"/>)");
    MeshData quad;
    quad.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    wall.GetComponent<MeshRenderer>()->mesh = std::make_shared<Mesh>(quad);
    // Renderer and collider get the same quad, since a triangle found on the one is taken out of
    // the other and must have the same place in both.
    wall.GetComponent<MeshCollider>()->SetMesh(std::make_shared<const MeshData>(quad));
    RunFrames(1);

    // Into the first triangle, the one below the diagonal.
    const Vector3 pointer = Camera::Main()->WorldToScreen({0.6f, -0.2f, 0});
    // The pointer has to be in place before the key goes down, because the tool looks under it at
    // that moment.
    Input::Send({.kind = InputEvent::Kind::Hover, .position = {pointer.x, pointer.y}});
    Release("Q");
    // The second triangle has moved to the front and its old copy is still at the end, so the
    // number of indices is unchanged.
    EXPECT_EQ(wall.GetComponent<MeshRenderer>()->mesh->Data().indices, (std::vector<std::uint32_t>{0, 2, 3, 0, 2, 3}));
    EXPECT_THAT(TakeLog(), testing::Contains("Hit something"));
}

// A quad of two triangles whose one corner lies in the box: the triangle through that corner goes, and no index
// points past the vertices that are left.
TEST_F(DevToolsTest, CuttingByABoxLeavesNoIndexPastTheVertices) {
    // The model is moved by 1 and the box sits at x = 1, reaching from 0.75 to 1.25. In the world
    // the corner 0, 0, 0 lies inside it. Comparing the unmoved positions would pick the corner 1,
    // 0, 0 instead.
    SceneObject& model = Build(R"(<Object component="MeshRemover" boxCol="#Box" mfilter="#Model">
                                      <MeshRenderer name="Model" material="Materials/Unlit" position="1 0 0"/>
                                      <BoxCollider name="Box" position="1 0 0" size="0.5"/>
                                  </Object>)");
    const Ref<MeshRenderer> renderer = model.Find("Model")->GetComponent<MeshRenderer>();
    MeshData quad;
    quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    renderer->mesh = std::make_shared<Mesh>(quad);
    model.GetComponent<MeshRemover>()->GetMesh();

    const MeshData& cut = renderer->mesh->Data();
    // The three corners left keep their order, and the texture coordinates lose the same entry, so
    // that the two lists still match.
    EXPECT_EQ(cut.positions, (std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(cut.uvs, (std::vector<Vector2>{{1, 0}, {1, 1}, {0, 1}}));
    // Both triangles, 0 1 2 and 0 2 3, use the removed corner, so none is left.
    EXPECT_TRUE(cut.indices.empty());
    EXPECT_EQ(model.GetComponent<MeshRemover>()->boundspositions.size(), 1u);
    EXPECT_THAT(TakeLog(), testing::ElementsAre("start calculationBounds : 4", "boundpositions : 1"));
}

TEST_F(DevToolsTest, ReplacedObjectsGiveTheirPlaceToCopies) {
    AddResource("Prefabs/Lamp.xml", R"(<Object name="Lamp"/>)");
    SceneObject& street = Build(R"(<Object component="PrefabReplacer" prefab="Prefabs/Lamp" replaceObjects="#A #B">
                                       <Object name="Poles"><Object name="A" position="1 2 3" scale="2"/></Object>
                                       <Object name="B" rotation="0 90 0"/>
                                   </Object>)");
    street.GetComponent<PrefabReplacer>()->Replace();
    // Gives the replaced objects a frame to go before the scene is searched.
    RunFrames(1);
    // The copy hangs under the same parent as the object it replaces and takes over its local
    // place, scale and rotation, but goes by its own name, Lamp.
    const Ref<SceneObject> first = street.Find("Poles/Lamp");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(first->LocalScale(), Vector3(2));
    EXPECT_NEAR(street.Find("Lamp")->LocalEuler().y, 90, 1e-3f);
    EXPECT_FALSE(street.FindDeep("A"));
    EXPECT_FALSE(street.Find("B"));
}

TEST_F(DevToolsTest, ACarTakesTheMeshesOfAnotherModelByTheNamesOfItsParts) {
    SceneObject& bench = Build(R"(
        <Object component="SuspensionReplacer" replacedCar="#Car" carFbx="#Source" MF_Brake="Sphere" MR_Reductor="Cone">
            <Object name="Source">
                <MeshRenderer name="Hood" mesh="Cylinder"><MeshRenderer name="Scoop" mesh="Cone"/></MeshRenderer>
                <MeshRenderer name="Wing" mesh="Cube"/>
            </Object>
            <Object name="Car">
                <Object name="Body"><MeshRenderer name="Hood" mesh="Cube"/><MeshRenderer name="Scoop" mesh="Cube"/></Object>
                <MeshRenderer name="Reductor" mesh="Cube"/>
            </Object>
        </Object>)");
    SuspensionReplacer& replacer = *bench.GetComponent<SuspensionReplacer>();
    // Parts are matched by name and not by their place in the tree: Scoop is a child of Hood in
    // the source and its neighbour in the car. Wing has no partner, which is logged and does not
    // stop the rest.
    replacer.GetAllObjectsInFBX();
    const auto meshOf = [&](std::string_view path) { return bench.FindDeep(path)->GetComponent<MeshRenderer>()->mesh; };
    EXPECT_EQ(meshOf("Car/Body/Hood"), Mesh::Load("Cylinder"));
    EXPECT_EQ(meshOf("Car/Body/Scoop"), Mesh::Load("Cone"));
    EXPECT_THAT(TakeLog(), testing::ElementsAre("<color=green> REPLACE SUCCES: </color>Hood",
                                                "<color=green> REPLACE SUCCES: </color>Scoop",
                                                "<color=red> GO NOT FOUND: </color>Wing"));

    // The rear pieces stop at the first that the car lacks.
    EXPECT_THAT(FailureOf([&] { replacer.ReplaceBackSuspension(); }), testing::HasSubstr("CenterFrame"));
    EXPECT_THAT(FailureOf([&] { replacer.ForwardSuspensionSearchAndReplace(); }),
                testing::HasSubstr("FRONT_SUSPENSION"));
    replacer.CleanFBXandModel();
    EXPECT_FALSE(replacer.replacedCar || replacer.carFbx);
}

TEST_F(DevToolsTest, EachCarGetsAFreshCopyOfTheSparks) {
    // Both cars are inactive, so the tool has to reach their components without relying on them
    // being switched on.
    SceneObject& cars = Build(R"(<Object component="CarsPrefabChanger" cars="#A #B">
                                     <Sparks name="A" parrentForParticles="#" active="false"/>
                                     <Sparks name="B" parrentForParticles="#" active="false"/>
                                 </Object>)");
    cars.GetComponent<CarsPrefabChanger>()->ChangeAllSparks();
    RunFrames(1);
    for (const char* name : {"A", "B"}) {
        const Ref<ParticleSystem> sparks = cars.Find(name)->GetComponent<Sparks>()->sparks;
        ASSERT_TRUE(sparks);
        EXPECT_EQ(sparks->Object().Parent(), cars.Find(name));
    }
    // A second run must replace the first copy and not add another. After a frame for the old one
    // to go, the car still has a single child.
    cars.GetComponent<CarsPrefabChanger>()->ChangeAllSparks();
    RunFrames(1);
    EXPECT_EQ(cars.Find("A")->ChildCount(), 1);
}

TEST_F(DevToolsTest, JobsPlaceColouredCopiesAndTheColoursAreBright) {
    AddResource("Prefabs/Ball.xml", R"(<MeshRenderer name="Ball" mesh="Sphere" material="Materials/Unlit"/>)");
    // Starts inactive, so that nothing is placed until the colours are ready.
    SceneObject& bench =
        Build(R"(<Object component="MeshComplexParallel" prefabForInstance="Prefabs/Ball" active="false"/>)");
    MeshComplexParallel& jobs = *bench.GetComponent<MeshComplexParallel>();
    jobs.FillArray();
    ASSERT_EQ(jobs.listColors.size(), 1000u);
    for (const Color& color : jobs.listColors) {
        const float brightest = std::max({color.r, color.g, color.b});
        // Bright means that the strongest channel is at least 0.5 and the weakest practically 0,
        // which rules out greys and near-black; the small margin allows for rounding.
        EXPECT_TRUE(brightest >= 0.5f && brightest <= 1.0f && std::min({color.r, color.g, color.b}) < 1e-5f);
    }

    // Three known colours take the place of the thousand, and each should end up on exactly one
    // copy.
    jobs.listColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    bench.SetActive(true);
    RunFrames(3);
    std::vector<Color> placed;
    for (const Ref<MeshRenderer>& ball : bench.GetComponentsInChildren<MeshRenderer>()) {
        placed.push_back(ball->material->color);
        const Vector3 at = ball->Object().Position();
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, Vector3(0))) && glm::all(glm::lessThanEqual(at, Vector3(100))));
    }
    // The order of the copies is not part of the check.
    EXPECT_THAT(placed, testing::UnorderedElementsAreArray(jobs.listColors));
    // Each copy is coloured through a material of its own, so the loaded one must still be white.
    EXPECT_EQ(Material::Load("Materials/Unlit")->color, Colors::White);
}

TEST_F(DevToolsTest, ACarLoadsByItsIdAlone) {
    AddResource("Bundles/Cars/Toy.xml", R"(<Object name="Toy"/>)");
    SceneObject& bench = Build(R"(<Object component="CarLoaderTest"/>)");
    // An ID that is really a path is refused by name, before it can load something outside the
    // cars.
    EXPECT_THAT(FailureOf([&] { bench.GetComponent<CarLoaderTest>()->LoadCar("../Prefabs/Ball"); }),
                testing::HasSubstr("not a car"));
    bench.GetComponent<CarLoaderTest>()->LoadCar("Toy");
    RunFrames(2);
    EXPECT_TRUE(bench.Find("Toy"));
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("load model time : ")));
}

} // namespace rz
