/*
 * Checks that packed bundles give the same content as the unpacked resources, and that damaged
 * bundles and unfit manifests are refused. A manifest lists bundles and their assets, and a source
 * uses it to find and read them in a folder.
 */
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleSource.h"
#include "platform/bundles/BundleVersion.h"
#include "support/EngineTest.h"

namespace rz {

using BundlesTest = EngineTest;

TEST_F(BundlesTest, ThePackedContentIsTheUnpackedContent) {
    const Path folder = Files::ContentFolder() / "host" / PackedBundleVersion / "Android";
    const BundleManifest manifest = BundleManifest::Load(folder / "manifest.dat");
    const BundleSource source(manifest, folder);
    EXPECT_EQ(source.List("Bundles"), Resources::List("Bundles"));
    for (const BundleInfo& bundle : manifest.bundles) {
        // Compared inside EXPECT_TRUE, so a failure prints the bundle's name and not its whole
        // content.
        EXPECT_TRUE(bundle.Matches(Files::Read(folder / bundle.filename)));
        EXPECT_TRUE(source.Read(bundle.assets.back()) == Resources::Read(bundle.assets.back())) << bundle.name;
    }
}

TEST_F(BundlesTest, ADamagedBundleIsNamedAndRemoved) {
    const std::string sound = BundleFile::Pack({{"Bundles/Song.mp3", "la la la"}, {"Bundles/Empty.xml", ""}});
    // Theme.xml is listed here but was not packed, and Contains must deny it.
    const BundleInfo bundle{"song", "", 0, "song_1.bundle", {"Bundles/Song.mp3", "Bundles/Empty.xml", "Theme.xml"}};
    const BundleSource source({"4", {bundle}}, dataFolder.Location());
    const Path file = dataFolder / bundle.filename;
    Files::Write(file, sound);
    EXPECT_EQ(source.Read("Bundles/Song.mp3"), "la la la");
    EXPECT_EQ(source.Read("Bundles/Empty.xml"), "");
    EXPECT_FALSE(source.Contains("Theme.xml"));

    std::string altered = sound;
    altered[altered.find("la la")] = 'L';
    // One changed byte at the same length, a file cut short and an empty file. Each failed read
    // deletes the file, so every round writes it again.
    for (const std::string& damaged : {altered, sound.substr(0, 60), std::string()}) {
        Files::Write(file, damaged);
        EXPECT_THAT(FailureOf([&] { source.Read("Bundles/Song.mp3"); }), testing::HasSubstr("song_1.bundle"));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(BundlesTest, AManifestCannotNameAFileOutsideItsFolder) {
    const auto naming = [](const char* filename) { return BundleManifest{"4", {{.filename = filename}}}.Write(); };
    EXPECT_NO_THROW(BundleManifest::Parse(naming("cars/coupe_1.bundle")));
    // Besides paths that lead out, this refuses an empty name, an empty path segment and the
    // manifest's own name, which a bundle would overwrite.
    for (const char* filename : {"../preferences.db", "/etc/passwd", "a//b", "", "manifest.dat"}) {
        EXPECT_THROW(BundleManifest::Parse(naming(filename)), Error) << filename;
    }
    for (const char* text : {"", "{}", "<html>"}) EXPECT_THROW(BundleManifest::Parse(text), Error);
}

} // namespace rz
