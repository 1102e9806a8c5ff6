#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTest.h"

namespace rz {
namespace {

// A ball in plain red, seen in perspective. Drawn in a material that shows both sides, it is drawn whole: in red on
// black the picture is the same, so the ball's own material may leave out only what faces away.
class BackFacesTest : public RenderTest {
protected:
    BackFacesTest() {
        camera->orthographic = false;
        AddResource("Red.material", R"(<Material lit="false" color="#FF0000"/>)");
        AddResource("BothSides.material", R"(<Material lit="false" color="#FF0000" twoSided="true"/>)");
    }

    // The picture and its triangles, in the ball's own material and then drawn whole.
    std::pair<Bitmap, int> From(Vector3 eye, const char* material) {
        camera->Object().SetLocalPosition(eye);
        camera->Object().SetLocalRotation(LookRotation(-eye, Axis::Up));
        ball.GetComponent<MeshRenderer>()->material = Material::Load(material);
        RunFrames(1);
        const Bitmap picture = Look();
        return {picture, Service<Gpu>().Drawn().triangles};
    }

    SceneObject& ball = Build(R"(<MeshRenderer mesh="Sphere" scale="4"/>)");
};

TEST_F(BackFacesTest, WhatIsLeftOutIsWhatFacesAwayFromWhereverTheEyeGoes) {
    const int whole = Mesh::Load("Sphere")->Data().TriangleCount();
    ASSERT_GE(whole, 256);
    // Round the ball in small steps, which the lists outlast, then in leaps, and up close, where they do not.
    std::vector<Vector3> eyes;
    for (float degrees = 0; degrees < 90; degrees += 3) {
        const float angle = glm::radians(degrees);
        eyes.emplace_back(8 * glm::sin(angle), 1, -8 * glm::cos(angle));
    }
    eyes.insert(eyes.end(), {{0, 0, 8}, {0, -9, 0.5f}, {2.6f, 0, 0}, {0, 0, -30}});
    // A mirrored ball turns its triangles about; an orthographic view sees it from a way rather than a place.
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const float width : {4.0f, -4.0f}) {
            ball.SetLocalScale({width, 4, 4});
            for (const Vector3& eye : eyes) {
                const auto [shown, triangles] = From(eye, "Red");
                const auto [drawnWhole, all] = From(eye, "BothSides");
                const std::string where = fmt::format("{} {}: {} {} {}", orthographic, width, eye.x, eye.y, eye.z);
                ASSERT_EQ(Difference(shown, drawnWhole), 0) << where;
                EXPECT_LT(triangles, whole * 0.6f) << where;
                EXPECT_EQ(all, whole);
            }
        }
    }
}

TEST_F(BackFacesTest, AMeshThatChangesIsListedAnew) {
    From({0, 0, -8}, "Red");
    // The same mesh, turned about: what faced away before now faces the eye.
    MeshData turned = ball.GetComponent<MeshRenderer>()->mesh->Data();
    for (Vector3& position : turned.positions) position.z = -position.z;
    for (Vector3& normal : turned.normals) normal.z = -normal.z;
    for (size_t i = 0; i < turned.indices.size(); i += 3) std::swap(turned.indices[i + 1], turned.indices[i + 2]);
    auto mesh = std::make_shared<Mesh>(ball.GetComponent<MeshRenderer>()->mesh->Data());
    ball.GetComponent<MeshRenderer>()->mesh = mesh;
    From({0, 0, -8}, "Red");
    mesh->Set(turned);
    EXPECT_EQ(Difference(From({0, 0, -8}, "Red").first, From({0, 0, -8}, "BothSides").first), 0);
}

// The shadow map keeps the sides that face away from the sun: they cast the shadow, and the lit side, in front of
// them, is not shaded by itself.
TEST_F(BackFacesTest, ABallsShadowIsCastByItsFarSide) {
    camera->orthographic = true;
    Build(R"(<Object><Environment ambientEquator="#000000"/>
               <MeshRenderer mesh="Quad" material="Materials/Lit" scale="8"/></Object>)");
    ball.GetComponent<MeshRenderer>()->material = Material::Load("Materials/Lit");
    ball.SetLocalScale(Vector3(2));
    ball.SetLocalPosition({-2, 1, -2});
    Build(R"(<Light rotation="0 45 0" shadows="Hard"/>)");
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(Seen({0, 1, 0}), Shows(0x000000)) << frame;
        EXPECT_GT(Seen({0, -2, 0}).r, 0.6f) << frame;
        EXPECT_GT(Seen({-2.5f, 1, -2.87f}).r, 0.6f) << frame;
    }
}

} // namespace
} // namespace rz
