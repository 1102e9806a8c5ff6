/*
 * Builds small places from XML text and checks the pieces, colliders and error messages that come
 * out, then the light baked onto their floors. Described writes the text to a temporary folder and
 * builds the first model of the sheet. The LitMesh test refines a floor's mesh against an
 * Illumination of the whole site.
 */
#include "content/places/LitMesh.h"
#include "content/places/PlaceSheet.h"
#include "support/EngineTest.h"

namespace rz::content {
namespace {

Site Described(std::string_view xml) {
    const TemporaryFolder folder;
    Files::Write(folder / "Materials/Plain.material", "<Material/>");
    Files::Write(folder / "Place.xml", fmt::format("<Place>\n{}</Place>", xml));
    PlaceSheet sheet(folder / "Place.xml", folder.Location());
    return sheet.Build(sheet.Models().at(0));
}

TEST(PlaceSheet, FillsInParametersAndTakesChoicesInTurn) {
    const Site site = Described(R"(<Define name="Tower" height="2|3"><Block size="1 {height} 1" solid="true"/></Define>
                                   <Model><Tower repeat="3" step="5 0 0"/><Tower height="7"/></Model>)");
    std::vector<float> heights;
    for (const Site::Piece& piece : site.pieces) heights.push_back(piece.mesh.ComputeBounds().max.y);
    // Repeats take the choices in turn and start over, giving 2, 3, 2; the height given outright
    // replaces them.
    EXPECT_THAT(heights, testing::ElementsAre(2, 3, 2, 7));
    // The second tower is one step along x and 3 high, so its collider is centred at 1.5.
    EXPECT_EQ(Vector3(site.colliders.at(1).pose[3]), Vector3(5, 1.5f, 0));
}

TEST(PlaceSheet, NamesTheLineOfAMistake) {
    for (const char* element :
         {"<Tower/>", R"(<Panel size="1" picture="None"/>)", R"(<Block size="1" material="None"/>)"}) {
        EXPECT_THAT(FailureOf([&] { Described(fmt::format("<Model>{}</Model>", element)); }),
                    testing::HasSubstr("Place.xml:2:"));
    }
}

TEST(LitMesh, FollowsAShadowWithFewTrianglesAndSpotsNoSlope) {
    const Site site =
        Described(R"(<Model><Floor size="32 32"/><Block size="4 0.2 4" at="0 2 0"/><Lamp at="0 4 0" range="12"/>
                                   <Floor size="8 8" at="100 0 0" turn="0 0 35"/></Model>)");
    const Illumination illumination(site, {.sun = Vector3(90, 0, 0)});
    LitMesh floor(site.pieces[0].mesh, illumination);
    floor.Refine({4, 0.25f, 0.05f});
    const MeshData& mesh = floor.Data();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const float out = std::max(glm::abs(mesh.positions[i].x), glm::abs(mesh.positions[i].z));
        // The sun shines straight down, so the block, 4 wide, shades the floor out to 2. Vertices
        // within 0.2 of that edge are not judged.
        if (glm::abs(out - 2) > 0.2f) ASSERT_EQ(mesh.bakedLight[i].w, out > 2) << out;
        // From the lamp at height 4, the block's lower rim at 2 throws its edge to 2 * 4 / 2 = 4
        // and its upper rim at 2.2 to about 4.44. Both lie in the band left out, 3.8 to 4.6.
        if (glm::abs(out - 4.2f) > 0.4f && out < 6) ASSERT_EQ(mesh.bakedLight[i].x > 0.01f, out > 4.2f) << out;
    }
    // An even grid of that fineness would have 32,768.
    EXPECT_THAT(mesh.TriangleCount(), testing::AllOf(testing::Gt(500), testing::Lt(6000)));

    // The lamp makes no piece, so the tilted floor is the third.
    LitMesh slope(site.pieces[2].mesh, illumination);
    slope.Refine({1, 0.25f, 0.05f});
    EXPECT_THAT(slope.Data().occlusion, testing::Each(1.0f));
}

} // namespace
} // namespace rz::content
