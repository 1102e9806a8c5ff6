/*
 * Checks which copy of a data file a loader uses, the cached one or the built-in resource, and how
 * the cache is encrypted. UpdateData writes the cache, and a new loader then reads it, so the
 * tests make fresh loaders to see what was stored.
 */
#include <cstdlib>

#include "data/files/DataFilesLoader.h"
#include "support/EngineTest.h"

namespace rz {

class DataFilesTest : public EngineTest {
protected:
    using Prices = std::vector<int>;

    const Path file = dataFolder / "GameDataResources/Prices.json";
};

TEST_F(DataFilesTest, TheCacheHoldsOverTheBuiltInCopyUnlessItIsDamaged) {
    EXPECT_FALSE(DataFilesLoader<Prices>("Prices").Data());
    AddResource("GameDataResources/Prices.json", DataFile::Encrypt("[1]"));

    DataFilesLoader<Prices> loader("Prices");
    loader.UpdateData(Prices{1});
    loader.UpdateData(std::nullopt);
    // Neither data equal to the current copy nor missing data counts as an update, so no cache
    // file is written.
    EXPECT_FALSE(loader.HasUpdate || std::filesystem::exists(file));
    loader.UpdateData(Prices{2, 3});
    EXPECT_TRUE(loader.HasUpdate);
    EXPECT_EQ(DataFilesLoader<Prices>("Prices").Data(), (Prices{2, 3}));

    for (const char* damage : {"not Base64", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Files::Write(file, damage);
        // A cache that cannot be read counts as absent: the built-in copy is used and nothing is
        // thrown.
        EXPECT_EQ(DataFilesLoader<Prices>("Prices").Data(), Prices{1}) << damage;
    }
    // The cache is still damaged from the loop, so this shows that a built-in copy may also be
    // plain JSON.
    AddResource("GameDataResources/Prices.json", "[4]\n");
    EXPECT_EQ(DataFilesLoader<Prices>("Prices").Data(), Prices{4});
}

TEST_F(DataFilesTest, TheOpensslCommandDecryptsAFile) {
    // Must be written before the loader encrypts, since the command below derives its key from the
    // same settings.
    Files::Write(dataFolder / "config.ini",
                 "dataFiles.password = secret\ndataFiles.salt = sixteen-of-salt!\ndataFiles.vector = AAAAAAAAAAAAAAAB");
    DataFilesLoader<Prices>("Prices").UpdateData(Prices{38000, 350, 1500, 22});

    const std::string command = fmt::format(
        "openssl enc -d -aes-128-cbc -nopad -a -A -in '{0}' -out '{0}.plain' -iv 41414141414141414141414141414142 -K "
        "$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt pass:secret "
        "-kdfopt 'salt:sixteen-of-salt!' PBKDF2 | tr -d ':')",
        file.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The JSON has 19 characters, filled up with 13 zero bytes to two blocks of 16; -nopad leaves
    // them in the output.
    EXPECT_EQ(Files::Read(file.string() + ".plain"), "[38000,350,1500,22]" + std::string(13, '\0'));
}

} // namespace rz
