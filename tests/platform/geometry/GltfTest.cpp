/*
 * Writes a small model as binary glTF, reads it back and compares the two, then breaks the written
 * bytes in several ways and expects an error that begins with the file's name.
 */
#include "platform/geometry/Gltf.h"

#include "platform/core/Text.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

ModelData Sample() {
    ModelData wing{.name = "Wing", .position = {1, 2, 3}, .rotation = Euler(10, 20, 30), .material = "Materials/A"};
    wing.mesh.positions = {{0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    wing.mesh.indices = {0, 1, 2, 2, 1, 3};
    wing.mesh.colors.assign(4, {0.5f, 0.25f, 1, 0.5f});
    wing.mesh.occlusion = {0, 0.25f, 0.5f, 1};
    wing.mesh.ComputeNormals();
    // The distant shape uses the same four vertices with one triangle instead of two.
    wing.distantIndices = {0, 1, 3};
    return {.name = "Plane", .children = {wing}};
}

TEST(Gltf, AModelComesBackAsItWasWritten) {
    const std::string bytes = WriteGlb(Sample());
    // The file mirrors x, because glTF is right-handed: 1 is stored as -1, and reading must turn
    // it back.
    EXPECT_THAT(bytes, testing::HasSubstr("\"translation\":[-1.0,2.0,3.0]"));

    const ModelData written = Sample().children[0];
    const ModelData read = ReadGlb(bytes, "a.glb").children.at(0);
    EXPECT_EQ(read.material, written.material);
    EXPECT_EQ(read.position, written.position);
    EXPECT_LT(Angle(read.rotation, written.rotation), 0.1f);
    EXPECT_EQ(read.mesh.positions, written.mesh.positions);
    EXPECT_EQ(read.mesh.normals, written.mesh.normals);
    EXPECT_EQ(read.mesh.indices, written.mesh.indices);
    EXPECT_EQ(read.mesh.occlusion, written.mesh.occlusion);
    EXPECT_EQ(read.distantIndices, written.distantIndices);
    EXPECT_NEAR(read.mesh.colors.at(0).g, 0.25f, 1e-4f);
}

TEST(Gltf, ABrokenFileGivesAnErrorThatNamesIt) {
    const std::string good = WriteGlb(Sample());
    // The replacements keep the length of the text, so the container stays well formed and only
    // the changed count or index is wrong. The empty and shortened files test the container
    // itself.
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 9), Text::Replace(good, "\"count\":4", "\"count\":3"),
          Text::Replace(good, "\"children\":[0]", "\"children\":[1]"), Text::Replace(good, "\"mesh\":0", "\"mesh\":7"),
          Text::Replace(good, "\"POSITION\":0", "\"POSITION\":9"),
          Text::Replace(good, "\"bufferView\":0", "\"bufferView\":9")}) {
        EXPECT_THAT(FailureOf([&] { ReadGlb(bad, "a.glb"); }), testing::StartsWith("a.glb: "));
    }
}

} // namespace
} // namespace rz
