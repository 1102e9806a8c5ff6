/*
 * Puts Preferences through what can happen to its file: values of every kind, writers killed
 * midway, damage and a full disk. Nearly every check opens a second Preferences on the same
 * folder, so what it sees has been through the file and not just through memory. The rule behind
 * most tests is that a transaction is kept whole or not at all, and that a failed one leaves both
 * the earlier data and the object usable.
 */
#include "platform/preferences/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Random.h"
#include "platform/storage/Database.h"
#include "support/EngineTest.h"

namespace rz {

class PreferencesTest : public LoggingTest {
protected:
    TemporaryFolder folder;
    const Path file = folder / Preferences::FileName;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndAnotherTypeReadsAsTheDefault) {
    // All go under one key, so each replaces the value and the type before it. They include a
    // number too big for 32 bits, an empty text, a text with a zero byte inside and one that looks
    // like a number; that last one, "12", is what the checks below find.
    const std::vector<Preferences::Value> values{-7, 1.27f, std::int64_t{1} << 40, "", std::string("a\0b", 3), "12"};
    for (const auto& value : values) {
        Preferences(folder.Location()).Set("key", value);
        EXPECT_EQ(Preferences(folder.Location()).Find("key"), value);
    }
    const Preferences preferences(folder.Location());
    EXPECT_EQ(preferences.GetInt("key", 5), 5);
    EXPECT_THAT(TakeLog(), testing::SizeIs(1));
    EXPECT_EQ(preferences.GetString("key"), "12");
    EXPECT_FALSE(preferences.HasKey("KEY"));
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLosesNoFinishedWrite) {
    RandomSequence random;
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        // The child never returns into the test: it writes until it is killed. It reports a count
        // only after Transact has returned, so every number in the pipe stands for a finished
        // write.
        if (writer == 0) {
            Preferences preferences(folder.Location());
            for (int count = preferences.GetInt("count") + 1;; ++count) {
                preferences.Transact([&] {
                    preferences.Set("count", count);
                    preferences.Set("car", std::to_string(count) + std::string(20000, ' '));
                });
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // With the parent's own writing end closed, reads come to an end once the child is dead;
        // otherwise the loop that empties the pipe would wait for ever.
        close(channel[1]);
        // Every other writer is killed without waiting for it, so some die while they open the file.
        int finished = 0;
        if (round % 2 == 1) ASSERT_GT(read(channel[0], &finished, sizeof finished), 0);
        usleep(random.Range(0, 15000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(channel[0], &finished, sizeof finished) > 0) continue;
        close(channel[0]);

        const Preferences reopened(folder.Location());
        ASSERT_FALSE(reopened.DamagedFile());
        // The file may be ahead of the last report, as a writer can die between its transaction
        // and its message: 42 stored, 41 reported. It may never be behind.
        ASSERT_GE(reopened.GetInt("count"), finished);
        // The text begins with the count, and stoi stops at the spaces after it. Two different
        // numbers would mean that half a transaction was kept.
        ASSERT_EQ(std::stoi(reopened.GetString("car", "0")), reopened.GetInt("count"));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWhole) {
    Preferences(folder.Location()).Set("car", std::string(50000, 'x'));
    const std::string sound = Files::Read(file);
    std::string scribbled = sound;
    scribbled.replace(4096, 64, 64, '\xff');

    // Four kinds of damage: no database at all, one spoilt beyond its first 4096 bytes, one cut in
    // half, and an empty file. Each is kept under a number of its own, so the last ends in 4 and
    // no earlier copy is overwritten.
    for (const std::string& damaged :
         {std::string(500, '?'), scribbled, sound.substr(0, sound.size() / 2), std::string()}) {
        Files::Write(file, damaged);
        Preferences preferences(folder.Location());
        ASSERT_TRUE(preferences.DamagedFile());
        EXPECT_EQ(Files::Read(*preferences.DamagedFile()), damaged);
        preferences.Set("GOLD", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-4"));
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndLeavesTheEarlierData) {
    Preferences preferences(folder.Location());
    preferences.Set("GOLD", 350);
    const Tracked listener;
    int failures = 0;
    preferences.writeFailed.Subscribe(listener, [&] { ++failures; });

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // No file of this process may now grow past 100,000 bytes, which stands in for a full disk.
    // Only the soft limit is lowered, so it can be raised again afterwards. The signal has to be
    // ignored, since by default it would end the process instead of letting the write fail.
    const rlimit full{100'000, usual.rlim_max};
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string failure = FailureOf([&] {
        preferences.Transact([&] {
            preferences.Set("GOLD", 0);
            preferences.Set("car", std::string(1'000'000, 'x'));
        });
    });
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);

    EXPECT_THAT(failure, testing::HasSubstr("preferences.db"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(preferences.GetInt("GOLD"), 350);
    preferences.Set("MONEY", 1);
    EXPECT_FALSE(Preferences(folder.Location()).HasKey("car"));
}

TEST_F(PreferencesTest, AFullDiskOfTheFolderFailsItsWritesOnlyAndAStartThereTellsWhy) {
    // Gives Other when nothing is thrown, so an expected Full cannot be met by a write that went
    // through.
    const auto reason = [](const auto& write) {
        try {
            write();
        } catch (const DatabaseError& error) {
            return error.reason;
        }
        return DatabaseError::Reason::Other;
    };
    TemporaryFolder elsewhere;
    Preferences(folder.Location()).Set("LANGUAGE", std::string("de"));
    {
        Preferences preferences(folder.Location());
        preferences.Set("GOLD", 350);
        Files::SetFullDisk(folder.Location());
        EXPECT_EQ(reason([&] { preferences.Transact([&] { preferences.Set("GOLD", 0); }); }),
                  DatabaseError::Reason::Full);
        EXPECT_THAT(FailureOf([&] { Files::Write(folder / "device-id", "x"); }), testing::HasSubstr("No space left"));
        EXPECT_NO_THROW(Files::Write(elsewhere / "picture.png", "x"));
        EXPECT_EQ(preferences.GetInt("GOLD"), 350);
    }
    // A new start makes its shared index anew, which a full disk refuses; a look at the file needs no room.
    EXPECT_EQ(reason([&] { Preferences{folder.Location()}; }), DatabaseError::Reason::Full);
    EXPECT_EQ(Preferences::Peek(folder.Location(), "LANGUAGE"), "de");
    // GOLD is there, but as a number, and Peek answers with text only.
    EXPECT_EQ(Preferences::Peek(folder.Location(), "GOLD"), "");

    Files::SetFullDisk({});
    EXPECT_EQ(Preferences(folder.Location()).GetInt("GOLD"), 350);
}

} // namespace rz
