/*
 * Builds small scenes from markup, draws them into bitmaps and compares chosen pixels or whole
 * pictures with colours worked out by hand. Seen and Look draw afresh at each call without running
 * a frame, so a field set on a component shows in the very next assertion. Frames are run where
 * time, physics or a change of scene matters. What a test builds stays in its scene, so later
 * steps rely on the objects and settings of earlier ones.
 */
#include "platform/display/Screen.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Sky.h"
#include "platform/render/Studio.h"
#include "platform/render/pipeline/Programs.h"
#include "platform/scene/Scenes.h"

namespace rz {
namespace {

using DrawingTest = RenderTest;
using testing::HasSubstr;

// Red marks the picture's top left texel and green its top right. The quad spans x -2..2 and y
// -1..3, so the probed points lie 0.2 m inside its upper corners and a flip on either axis would
// swap or lose the colours.
TEST_F(DrawingTest, APictureIsUprightOnEveryRoadToTheScreen) {
    Bitmap corners(2, 2, Colors::White);
    corners.Set(0, 0, Color::Rgb(0xFF0000));
    corners.Set(1, 0, Color::Rgb(0x00FF00));
    AddResource("Corners.png", corners.EncodePng());
    AddResource("Corners.material", R"(<Material lit="false" texture="Corners.png" repeat="false"/>)");
    Build(R"(<MeshRenderer mesh="Quad" material="Corners" scale="4" position="0 1 0"/>)");
    EXPECT_THAT(Seen({-1.8f, 2.8f, 0}), Shows(0xFF0000));

    // Without a target the camera draws to the screen, a path of its own that could flip the
    // picture again.
    camera->target = nullptr;
    camera->orthographic = false;
    camera->viewport = {0.5f, 0, 0.5f, 0.5f};
    const glm::ivec3 red = camera->WorldToScreen({-1.8f, 2.8f, 0});
    const glm::ivec3 green = camera->WorldToScreen({1.8f, 2.8f, 0});
    // Screen y counts downwards: the points lie above the view's axis, so they fall in rows above
    // 180, the middle of the viewport.
    EXPECT_TRUE(640 < red.x && red.x < green.x && red.y < 180);
    // The corner is sqrt(1.8² + 2.8² + 10²) = 10.54 m from the camera, yet 10.33 m along the ray
    // reaches it, since the ray starts a little in front of the camera.
    EXPECT_LT(glm::distance(camera->ScreenRay(Vector2(red)).At(10.33f), {-1.8f, 2.8f, 0}), 0.1f);
    // Drawing with and without multisampling must give the same upright picture.
    for (const int samples : {0, 8}) {
        Service<Quality>().samples = samples;
        const Bitmap screen = Screen::Capture();
        EXPECT_THAT(screen.At(red.x, red.y), Shows(0xFF0000)) << samples;
        EXPECT_THAT(screen.At(green.x, green.y), Shows(0x00FF00)) << samples;
    }

    // Grading adds one more pass. With no saturation the red pixel turns grey but must still be
    // found at the same place.
    camera->Object().AddComponent<ColorGrading>().saturation = 0;
    const Color grey = Screen::Capture().At(red.x, red.y);
    EXPECT_NEAR(grey.r, grey.g, 0.05f);
}

TEST_F(DrawingTest, ShapesFaceOutwardsEvenWhenMirrored) {
    SceneObject& object = Build(R"(<MeshRenderer material="Materials/Unlit" color="#FF0000"/>)");
    // This white quad stands just behind the shape's centre. If the near faces were culled by
    // mistake, it would hide the red far faces, which would otherwise pass for the front.
    Build(R"(<MeshRenderer mesh="Quad" material="Materials/Unlit" scale="8" position="0 0 0.1"/>)");
    for (const char* shape : {"Cube", "Sphere", "Cylinder", "Cone", "Quad"}) {
        object.GetComponent<MeshRenderer>()->mesh = Mesh::Load(shape);
        // A negative width reverses the winding of the triangles on screen, so culling has to be
        // reversed with it.
        for (const float width : {4.0f, -4.0f}) {
            object.SetLocalScale({width, 4, 4});
            EXPECT_THAT(Seen({}), Shows(0xFF0000)) << shape << width;
        }
    }
}

TEST_F(DrawingTest, BlendedSurfacesGoByOrderThenDistanceAndOverlaysThroughAll) {
    Build(R"(<MeshRenderer mesh="Quad" material="Glass" color="#FF000080"/>)");
    SceneObject& far = Build(R"(<MeshRenderer mesh="Quad" material="Glass" color="#0000FF" position="0 0 1"/>)");
    // Blue is built last but lies farther away, so it must be drawn first. Red with alpha 0x80
    // over it leaves 128 of red and 127 of blue.
    EXPECT_THAT(Seen({}), Shows(0x80007F));
    // A higher sorting order outweighs distance: blue is now drawn last and covers the nearer red,
    // which must not have blocked it by depth.
    far.GetComponent<MeshRenderer>()->sortingOrder = 1;
    EXPECT_THAT(Seen({}), Shows(0x0000FF));

    Build(R"(<MeshRenderer mesh="Quad" material="Materials/Unlit" position="0 0 -1"/>)");
    EXPECT_THAT(Seen({}), Shows(0xFFFFFF));
    // The line lies at z 5, behind everything built so far, and shows because its material ignores
    // depth.
    Build(
        R"(<LineRenderer material="Materials/Overlay" layer="Gizmo" points="-1 0 5; 1 0 5" width="1" color="#00FF00"/>)");
    EXPECT_THAT(Seen({}), Shows(0x00FF00));
    camera->cullingMask = LayerMask::FromText("all -Gizmo");
    EXPECT_THAT(Seen({}), Shows(0xFFFFFF));
}

TEST_F(DrawingTest, TheEightFinishesDifferAndChromeMirrorsTheHorizon) {
    Build(R"(<Object><Environment sky="Skies/Blue"/><Light rotation="40 30 0"/></Object>)");
    const auto ball = Build(R"(<MeshRenderer mesh="Sphere" scale="8"/>)").GetComponent<MeshRenderer>();
    std::vector<Bitmap> earlier;
    // Chrome comes last because the checks after the loop need it on the ball.
    for (const std::string finish :
         {"Glossy", "Metallic", "Mat", "Candy", "Glass", "ColoredChrome", "DeepGloss", "Chrome"}) {
        // The tint goes to a copy, so the loaded material keeps its own colour.
        ball->material = Material::Load("Materials/Paint/" + finish)->Copy();
        ball->material->SetColor(finish == "DeepGloss" ? "_SpecColor" : "_Color", Color::Rgb(0x20A040));
        for (const Bitmap& other : earlier) EXPECT_GT(Difference(Look(), other), 3) << finish;
        earlier.push_back(Look());
    }
    // Just above the middle the ball reflects the view upwards into the sky, just below it
    // downwards to the ground.
    EXPECT_GT(Seen({0, 0.6f, 0}).b, Seen({0, -0.6f, 0}).b + 0.3f);

    // The cube reaches from z -27.5 to -12.5, wholly behind the camera at -10, so its red can get
    // into the picture only through the probe.
    Build(
        R"(<Object><MeshRenderer mesh="Cube" material="Materials/Unlit" color="#FF0000" position="20 0 -20" scale="15"/>
                     <ReflectionProbe position="0 0 -5" resolution="32"/></Object>)");
    // On a ball of radius 4 the view reflects here towards about (0.8, 0.1, -0.6). From the probe
    // the cube's centre lies at (20, 0, -15), which is the direction (0.8, 0, -0.6).
    EXPECT_GT(Seen({1.8f, 0.3f, 0}).r, Seen({1.8f, 0.3f, 0}).b + 0.15f);
    EXPECT_LT(Seen({-1.8f, 0.6f, 0}).r, Seen({-1.8f, 0.6f, 0}).b);
}

TEST_F(DrawingTest, ShadowsLampsAndFogFallWhereTheyShould) {
    Build(R"(<Object><Environment ambientEquator="#000000"/>
               <MeshRenderer mesh="Quad" material="Materials/Lit" scale="8"/>
               <MeshRenderer mesh="Cube" material="Materials/Lit" position="-2 1 -2"/></Object>)");
    // The light shines along (0.7, 0, 0.7), so the cube at (-2, 1, -2) shades the wall at (0, 1,
    // 0). Lit parts get cos 45° = 0.71, and with black ambient light shadows are fully black.
    const auto light = Build(R"(<Light rotation="0 45 0" position="-2 -2 -2" spotAngle="30"/>)").GetComponent<Light>();
    EXPECT_GT(Seen({0, 1, 0}).r, 0.6f);
    for (const LightShadows kind : {LightShadows::Hard, LightShadows::Soft}) {
        light->shadows = kind;
        EXPECT_THAT(Seen({0, 1, 0}), Shows(0x000000));
        EXPECT_GT(Seen({0, -1, 0}).r, 0.6f);
    }

    // Position counts from here on: from (-2, -2, -2) the axis meets the wall at (0, -2, 0). The
    // point (0, 2, 0) is 4 m off that axis at 2.8 m range, some 55° away and outside the cone.
    light->type = LightType::Spot;
    EXPECT_GT(Seen({0, -2, 0}).r, 0.6f);
    EXPECT_THAT(Seen({0, 2, 0}), Shows(0x000000));

    Environment::Current().fog = true;
    Environment::Current().fogColor = Color::Rgb(0x336699);
    // The wall, 10 m away, now lies at 99% of the view's depth. The point was black before, so
    // whatever colour it shows comes from the fog.
    camera->farClip = 10.1f;
    EXPECT_THAT(Seen({0, 2, 0}), Shows(0x336699));
}

TEST_F(DrawingTest, ADecalOrALeafShowsOnlyWhereItsPictureIsAndWindowsGlowOnlyAtNight) {
    Bitmap half(16, 1);
    // The right half is never set and stays transparent. On a quad from x -2 to 2 the picture
    // therefore shows at -1 and leaves the red wall visible at 1.
    for (int x = 0; x < 8; ++x) half.Set(x, 0, Color::Rgb(0x00FF00));
    const auto picture = std::make_shared<Texture>(half);
    Build(R"(<MeshRenderer mesh="Quad" material="Materials/Unlit" color="#FF0000" scale="8"/>)");
    const auto sticker =
        Build(R"(<MeshRenderer mesh="Quad" scale="4" position="0 0 -0.001"/>)").GetComponent<MeshRenderer>();
    for (const Material& material : {*Material::Load("Materials/Decal"), Material{.blend = Blend::Cutout}}) {
        sticker->material = material.Copy();
        sticker->material->texture = picture;
        EXPECT_GT(Seen({-1, 0, 0}).g, Seen({-1, 0, 0}).r + 0.2f);
        EXPECT_THAT(Seen({1, 0, 0}), Shows(0xFF0000));
    }

    *sticker->material = {.color = Colors::Black, .emission = Colors::White, .emissionMap = picture, .nightOnly = true};
    // The whole material was replaced, so the surface is black and its glow waits for a night sky.
    // Then white emission times the green map gives pure green.
    EXPECT_THAT(Seen({-1, 0, 0}), Shows(0x000000));
    Environment::Current().sky = Sky::Load("Skies/DarkNight");
    EXPECT_THAT(Seen({-1, 0, 0}), Shows(0x00FF00));
}

TEST_F(DrawingTest, TheBlobShadowStaysOnTheGroundUnderAHoppingBody) {
    camera->Object().SetPosition({0, 10, 0});
    camera->Object().SetWorldEuler({90, 0, 0});
    Build(R"(<Object position="0 2 0"><BoxCollider size="20 1 20" position="0 -0.5 0"/>
               <MeshRenderer mesh="Plane" material="Materials/Unlit" scale="20"/></Object>)");
    // The ground's top is at y 2, and the 2 by 5 m shadow covers x 0..2 and z -2.5..2.5. So (1, 2,
    // 1) is inside it and (-1, 2, 1) is outside.
    SceneObject& car = Build(R"(<Projector material="Materials/ShadowProjector" size="2 5" position="1 2.3 0"/>)");
    RunFrames(2);
    const float resting = Seen({1, 2, 1}).r;
    EXPECT_LT(resting, 0.2f);
    EXPECT_THAT(Seen({-1, 2, 1}), Shows(0xFFFFFF));

    // The body now hangs 1.5 m up and tilted: the shadow must be fainter but still there. No frame
    // is run, so drawing alone must pick up the new pose.
    car.SetPosition({1, 3.5f, 0});
    car.SetWorldEuler({-30, 0, 0});
    EXPECT_THAT(Seen({1, 2, 1}).r, testing::AllOf(testing::Gt(resting + 0.1f), testing::Lt(0.9f)));
}

TEST_F(DrawingTest, SparksAndFlaresShowAndEnd) {
    const auto sparks = Build(R"(<Include src="Sparks" size="0.5"/>)").GetComponent<ParticleSystem>();
    const Bitmap dark = Look();
    sparks->Play();
    RunSeconds(0.2);
    EXPECT_NEAR(sparks->Count(), 30, 1);
    EXPECT_GT(Difference(Look(), dark), 0.5);
    RunSeconds(1);
    // Exactly zero: once the last spark has died, nothing of the effect may remain in the picture.
    EXPECT_EQ(Difference(Look(), dark), 0);

    SceneObject& flare = Build(R"(<LensFlare flare="Flares/FrontFlare" brightness="4" directed="true"/>)");
    // Unturned, the flare points along +Z, away from the camera, and a directed flare shows only
    // when it faces the eye.
    EXPECT_THAT(Seen({}), Shows(0x000000));
    flare.SetWorldEuler({0, 180, 0});
    EXPECT_GT(Seen({}).r, 0.8f);
}

TEST_F(DrawingTest, TheStudioShowsItsSubjectAloneWholeAndOnNothing) {
    // A white cube in the running scene. Were it photographed too, the centre would not be clearly
    // redder than green.
    Build(R"(<MeshRenderer mesh="Cube" material="Materials/Unlit" scale="3"/>)");
    const Bitmap photo = Studio::Photograph("Scenes/Fixture/Body.glb", {.width = 64, .height = 64});
    EXPECT_EQ(photo.At(32, 32).a, 1);
    EXPECT_GT(photo.At(32, 32).r, photo.At(32, 32).g + 0.2f);
    Bounds covered;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (photo.At(x, y).a > 0.1f) covered.Add(Vector3(x, y, 0));
        }
    }
    // Columns 4 to 59 are covered, which leaves about 4 clear pixels on each side of 64: the
    // subject is whole and the background transparent.
    EXPECT_NEAR(covered.min.x, 4, 1.5f);
    EXPECT_NEAR(covered.max.x, 59, 1.5f);
}

TEST_F(DrawingTest, AChangeOfSceneDropsTheShadersAndTheNextFrameCompilesThemAgain) {
    AddResource("Empty.xml", "<Scene/>");
    SceneObject& ball = Build(R"(<Object><Environment sky="Skies/Blue"/><Light rotation="40 30 0"/>
                                   <MeshRenderer mesh="Sphere" scale="6" material="Materials/Paint/Metallic"/></Object>)");
    // The ball carries the environment and light as well, so after the change the kept camera has
    // the same picture to draw.
    ball.KeepAcrossScenes();
    camera->Object().KeepAcrossScenes();
    const Bitmap before = Look();
    EXPECT_GT(Service<Programs>().Count(), 0u);

    Scenes::Load("Empty");
    // The change happens within this frame. Nothing is drawn in it, so the count is still zero
    // until Look compiles again.
    RunFrames(1);
    EXPECT_EQ(Service<Programs>().Count(), 0u);
    EXPECT_EQ(Difference(Look(), before), 0);
    EXPECT_GT(Service<Programs>().Count(), 0u);
}

TEST_F(DrawingTest, BrokenAssetsAreNamed) {
    AddResource("Bad.material", "<Material\n shine=\"1\"/>");
    AddResource("Bad.sky", "<Sky>\n<Panel size=\"big\"/></Sky>");
    AddResource("Bad.png", "no picture");
    EXPECT_THAT(FailureOf([] { Material::Load("Bad"); }),
                testing::ContainsRegex("Bad.material:.: unknown member shine"));
    EXPECT_THAT(FailureOf([] { Sky::Load("Bad"); }), HasSubstr("Bad.sky:2"));
    EXPECT_THAT(FailureOf([] { Texture::Load("Bad.png"); }), HasSubstr("Bad.png"));
    EXPECT_THAT(FailureOf([] { Mesh::Load("Scenes/Fixture/Body.glb#Tail"); }), HasSubstr("Body.glb#Tail"));
    // Index 1 points past the single vertex.
    EXPECT_THAT(FailureOf([] { Mesh({.positions = {{}}, .indices = {0, 0, 1}}); }), HasSubstr("lacks a vertex"));
}

// A plain TEST, because it creates and ends two engines in turn. Whatever assets outlive the first
// must draw the same under the second. The folder is declared before the engine and so is removed
// after it.
TEST(Drawing, AssetsOutliveTheirContext) {
    std::vector<Bitmap> pictures;
    for (int run = 0; run < 2; ++run) {
        const TemporaryFolder data;
        const Engine engine({.dataFolder = data.Location()});
        pictures.push_back(Studio::Photograph("Scenes/Fixture", {.width = 64, .height = 36, .ownCamera = true}));
    }
    EXPECT_EQ(Difference(pictures[0], pictures[1]), 0);
    // Guards against two pictures that are equal merely because both are empty.
    EXPECT_GT(pictures[1].At(32, 34).g, 0.2f);
}

} // namespace
} // namespace rz
