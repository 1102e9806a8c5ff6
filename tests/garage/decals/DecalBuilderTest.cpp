/*
 * Projects small meshes through a decal's box and checks the triangles, areas, texture coordinates
 * and normals that come out. Targets are fed to the builder one after another, and CreateMesh then
 * hands over what they gave as a single mesh. The sizes are simple enough for the expected numbers
 * to be worked out by hand. The last test takes the triangle index alone and holds it against a
 * scan of the vertices.
 */
#include "garage/decals/projection/DecalBuilder.h"

#include "garage/decals/projection/Decal.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

// The projector stands at the origin, and looks along +Z through the unit box.
class DecalBuilderTest : public EngineTest {
protected:
    // The sprite does not start at zero, so a lost offset would show. Its middle is at (60, 70).
    DecalBuilderTest() { decal.sprite.pixels = Rect{{10, 20}, {100, 100}}; }

    SceneObject& Triangle(Vector3 a, Vector3 b, Vector3 c) {
        SceneObject& object = SceneObject::Create("Target");
        object.AddComponent<MeshRenderer>().mesh =
            std::make_shared<Mesh>(MeshData{.positions = {a, b, c}, .indices = {0, 1, 2}});
        return object;
    }

    MeshData Project(std::initializer_list<const SceneObject*> targets) {
        for (const SceneObject* target : targets) builder.BuildDecalForObject(decal, *target);
        // CreateMesh returns nothing when no triangle is left, and an empty mesh stands for that.
        // Tests call this repeatedly and rely on the builder starting empty each time.
        return builder.CreateMesh().value_or(MeshData());
    }

    // Positive for triangles that face the projector.
    static float AreaOf(const MeshData& mesh) {
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
            // A triangle that faces the projector has a normal towards -Z, hence the minus. The
            // first case below gives a cross product of -0.16 and so an area of 0.08.
            area -= glm::cross(at(1) - at(0), at(2) - at(0)).z / 2;
        }
        return area;
    }

    Decal& decal = SceneObject::Create("Projector").AddComponent<Decal>();
    DecalBuilder builder;
};

TEST_F(DecalBuilderTest, KeepsWhatFacesTheProjectorInsideTheBox) {
    // The box ends at x = 0.5. With one corner inside, a tip 0.2 wide and 0.4 high is left, with
    // an area of 0.04. With two inside, the same tip is cut off a triangle of 0.16, which leaves
    // 0.12 as a quad of two triangles.
    const struct {
        const char* what;
        Vector3 a, b, c;
        size_t triangles;
        float area;
    } cases[] = {
        {"inside", {0, 0, 0}, {0, 0.4f, 0}, {0.4f, 0, 0}, 1, 0.08f},
        {"one corner inside", {0.3f, 0, 0}, {0.7f, 0.4f, 0}, {0.7f, -0.4f, 0}, 1, 0.04f},
        {"two corners inside", {0.3f, -0.4f, 0}, {0.3f, 0.4f, 0}, {0.7f, 0, 0}, 2, 0.12f},
        {"too deep", {0, 0, 0.6f}, {0, 0.4f, 0.6f}, {0.4f, 0, 0.6f}, 0, 0},
        {"seen from behind", {0, 0, 0}, {0.4f, 0, 0}, {0, 0.4f, 0}, 0, 0},
        {"edge-on", {0, 0, 0}, {0, 0.4f, 0}, {0, 0, 0.4f}, 0, 0},
    };
    for (const auto& [what, a, b, c, triangles, area] : cases) {
        // The object without a mesh goes along in every case and must add nothing.
        const MeshData mesh = Project({&Triangle(a, b, c), &SceneObject::Create("No mesh")});
        EXPECT_EQ(mesh.TriangleCount(), triangles) << what;
        EXPECT_NEAR(AreaOf(mesh), area, 1e-5f) << what;
    }
}

TEST_F(DecalBuilderTest, AWallTakesTheWholeSpriteUprightHoweverItIsMirrored) {
    // A negative scale reverses the winding of the quad, which must not make it count as seen from
    // behind.
    for (const char* scale : {"3 3 3", "-3 3 3"}) {
        const MeshData mesh = Project({&Build(fmt::format(R"(<MeshRenderer mesh="Quad" scale="{}"/>)", scale))});
        EXPECT_NEAR(AreaOf(mesh), 1, 1e-5f) << scale;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // The wall is larger than the box, so x from -0.5 to 0.5 covers the sprite's pixels 10
            // to 110. Pixel rows run downwards, so y is subtracted: the top edge, 0.5, gets 20.
            EXPECT_NEAR(mesh.uvs[i].x, 60 + 100 * mesh.positions[i].x, 1e-3f);
            EXPECT_NEAR(mesh.uvs[i].y, 70 - 100 * mesh.positions[i].y, 1e-3f);
            EXPECT_NEAR(mesh.normals[i].z, -1, 1e-5f);
        }
    }
}

TEST_F(DecalBuilderTest, WeldsAcrossTargetsButNotAcrossACrease) {
    const SceneObject& left = Triangle({0, 0, 0}, {-0.3f, 0, 0}, {0, 0.3f, 0});
    // The two triangles share an edge. At a tilt of about 2 degrees its ends are merged, and 6
    // corners become 4. At 45 degrees, in the next check, they stay apart so that the crease keeps
    // its own normals.
    EXPECT_EQ(Project({&left, &Triangle({0, 0, 0}, {0, 0.3f, 0}, {0.3f, 0, 0.01f})}).positions.size(), 4u);
    EXPECT_EQ(Project({&left, &Triangle({0, 0, 0}, {0, 0.3f, 0}, {0.3f, 0, 0.3f})}).positions.size(), 6u);
}

TEST_F(DecalBuilderTest, EndsInACircleWhereABallTurnsAwayHoweverTheBoxIsStretched) {
    decal.maxAngle = 60;
    decal.Object().SetLocalScale({5, 5, 1});
    const MeshData mesh = Project({&Build(R"(<MeshRenderer mesh="Sphere"/>)")});
    // The ball has a radius of 0.5 and turns 60 degrees away at 0.5 * sin 60 from the axis, a
    // circle of Pi * 0.25 * 0.75. The mesh is in the projector's space, so its area is multiplied
    // by 5 * 5 first.
    EXPECT_NEAR(AreaOf(mesh) * 25, Pi * 0.25f * 0.75f, 0.02f);
}

TEST_F(DecalBuilderTest, KeepsTheSpritesProportions) {
    decal.sprite.pixels->size = {200, 100};
    DecalBuilder::Rescale(decal);
    EXPECT_EQ(decal.Object().LocalScale(), Vector3(1, 0.5f, 1));
    // The sprite is twice as wide as it is high. A height set to 0.8 is kept and the width grows
    // to 1.6, instead of the height falling back to 0.5.
    decal.Object().SetLocalScale({1, 0.8f, 1});
    DecalBuilder::Rescale(decal);
    EXPECT_EQ(decal.Object().LocalScale(), Vector3(1.6f, 0.8f, 1));
}

TEST_F(DecalBuilderTest, TheIndexMissesNoTriangleAndSkipsMost) {
    const MeshData& ball = Mesh::Load("Sphere")->Data();
    const TriangleIndex index(ball);
    const Bounds box{Vector3(-0.1f), Vector3(0.1f)};
    RandomSequence random;
    for (int round = 0; round < 20; ++round) {
        const Quaternion turn = Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0);
        // Moves the ball by its own radius, so that its surface passes through the small box at
        // the origin whichever way it is turned.
        const Matrix4 toBox = Compose({0, 0, 0.5f}, turn);
        std::vector<std::uint32_t> found;
        index.Find(toBox, box, found);
        EXPECT_LT(found.size(), ball.TriangleCount() / 2);
        for (size_t i = 0; i < ball.indices.size(); ++i) {
            const Vector3 point = TransformPoint(toBox, ball.positions[ball.indices[i]]);
            // Three indices make a triangle, so i / 3 is its number. A corner in the box proves
            // that the triangle must be found. Extra finds are allowed here, and the limit above
            // keeps them below half of the ball.
            if (box.Overlaps({point, point})) EXPECT_THAT(found, testing::Contains(i / 3));
        }
    }
}

} // namespace
} // namespace rz
