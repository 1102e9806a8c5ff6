#include "platform/render/RenderTest.h"

namespace rz {
namespace {

// A ball hides 5 m behind a wall, which the camera faces from 10 m before it.
class OcclusionTest : public RenderTest {
protected:
    OcclusionTest() { camera->orthographic = false; }

    void Reset() {
        wall.SetActive(true);
        wall.SetLocalPosition({});
        ball.SetLocalPosition(Behind);
        camera->Object().SetLocalPosition({0, 0, -10});
        camera->Object().SetLocalRotation({});
    }

    // Draws the next frame, as a window does.
    Bitmap Next() {
        RunFrames(1);
        return Look();
    }

    Color At(const Bitmap& picture, Vector3 point) const {
        const glm::ivec3 pixel = camera->WorldToScreen(point);
        return picture.At(pixel.x, pixel.y);
    }

    static int Triangles() { return Service<Gpu>().Drawn().triangles; }

    static constexpr Vector3 Behind{0, 0, 5};
    SceneObject& wall = Build(R"(<MeshRenderer mesh="Quad" material="Materials/Unlit" scale="6"/>)");
    SceneObject& ball =
        Build(R"(<MeshRenderer mesh="Sphere" material="Materials/Unlit" color="#FF0000" scale="3" position="0 0 5"/>)");
};

TEST_F(OcclusionTest, WhatStaysHiddenCostsOnlyItsBoxAndComesBackWhenItShows) {
    Next();
    const int everything = Triangles();
    Next();
    EXPECT_EQ(Triangles(), 2 + 12);
    EXPECT_LT(Triangles(), everything);
    EXPECT_THAT(At(Next(), Behind), Shows(0xFFFFFF));

    // Out from behind the wall slowly, as a view is opened up by driving.
    Bitmap picture;
    for (float x = 0; x < 8; x += 0.1f) {
        ball.SetLocalPosition(Behind + Vector3(x, 0, 0));
        picture = Next();
    }
    EXPECT_THAT(At(picture, ball.Position()), Shows(0xFF0000));
    // Drawn whole again, but for the few triangles that face away from the eye in one place and not the other.
    EXPECT_NEAR(Triangles(), everything, everything / 20);
}

TEST_F(OcclusionTest, WhatMayHaveComeIntoViewIsDrawnInThatVeryFrame) {
    const std::pair<const char*, Action> changes[] = {
        {"the wall goes", [&] { wall.SetActive(false); }},
        {"the wall leaps aside", [&] { wall.SetLocalPosition({4, 0, 0}); }},
        {"the ball leaps out", [&] { ball.SetLocalPosition({7.5f, 0, 5}); }},
        {"the view jumps behind the wall",
         [&] {
             camera->Object().SetLocalPosition({0, 0, 20});
             camera->Object().SetLocalRotation(Euler(0, 180, 0));
         }},
    };
    for (const auto& [change, make] : changes) {
        Reset();
        Next();
        Next();
        ASSERT_EQ(Triangles(), 2 + 12) << change;
        make();
        EXPECT_THAT(At(Next(), ball.Position()), Shows(0xFF0000)) << change;
    }
}

} // namespace
} // namespace rz
