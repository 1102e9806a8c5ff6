/*
 * Checks settings read from config.ini and the SQL database against real files in a temporary
 * folder. The settings part writes a file, reads it back and looks at the log or the failure text.
 * The database part covers bound values and nested transactions, then what creation leaves behind
 * when the disk takes no bytes.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/storage/Config.h"
#include "platform/storage/Database.h"
#include "support/EngineTest.h"

namespace rz {

class StorageTest : public LoggingTest {
protected:
    // GoogleTest builds a fresh fixture for each test, so files written by one test are not found
    // by the next.
    TemporaryFolder folder;
};

TEST_F(StorageTest, TheConfigurationFileHoldsOverTheDefaults) {
    EXPECT_EQ(Config(folder.Location()).Get(ConfigText{"salt", "built in"}), "built in");

    // Covers a comment, CRLF endings, blank lines and spaces around the value. Only the first =
    // splits a line, so salt reads as "a=b".
    Files::Write(folder / "config.ini", "# keys\r\nsalt = a=b \r\n\nport=80\nloud = maybe\n");
    const Config config(folder.Location());
    EXPECT_EQ(config.Get(ConfigText{"salt", "built in"}), "a=b");
    EXPECT_EQ(config.Get(ConfigKey<int>{"port", 1}), 80);
    // "maybe" is no boolean, so the default comes back and the one log entry names the key.
    EXPECT_TRUE(config.Get(ConfigKey<bool>{"loud", true}));
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("loud")));

    Files::Write(folder / "config.ini", "a = 1\nnonsense");
    EXPECT_THAT(FailureOf([&] { Config{folder.Location()}; }), testing::HasSubstr("config.ini:2"));
}

TEST_F(StorageTest, ArgumentsAreValuesAndTransactionsUndoWhatIsNotCommitted) {
    Database database(folder / "new/test.db");
    database.RunScript("CREATE TABLE notes (id INTEGER PRIMARY KEY, text)");
    const auto add = [&](int id, SqlArgument text) { database.Execute("INSERT INTO notes VALUES (?, ?)", id, text); };
    {
        Transaction outer(database);
        add(1, "'); DROP TABLE notes; --");
        {
            // Leaving this scope without Commit undoes note 2 alone; note 1, added earlier in the
            // outer transaction, stays.
            const Transaction inner(database);
            add(2, "undone");
        }
        add(3, Blob{std::string_view("a\0b", 3)});
        add(4, std::string_view());
        // The repeated primary key fails its own statement, yet the outer transaction can still
        // commit notes 1, 3 and 4.
        EXPECT_THROW(add(1, "twice"), DatabaseError);
        outer.Commit();
    }
    {
        const Transaction dropped(database);
        EXPECT_EQ(database.Execute("DELETE FROM notes WHERE id > ?", 0), 3);
    }

    const auto rows = Database(folder / "new/test.db").Query("SELECT text FROM notes ORDER BY id");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Text(0), "'); DROP TABLE notes; --");
    EXPECT_EQ(rows[1].Text(0).size(), 3u);
    // A default string_view has a null data pointer; it must still be stored as empty text, not as
    // SQL NULL.
    EXPECT_FALSE(rows[2].IsNull(0));
}

TEST_F(StorageTest, ADatabaseThatCannotBeMadeLeavesNoFileSoThatAnEmptyOneIsDamaged) {
    const Path file = folder / "new.db";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0, because an unprivileged process could not raise a lowered
    // hard limit again.
    const rlimit full{0, usual.rlim_max};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // database can report.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string failure = FailureOf([&] { Database{file}; });
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);
    EXPECT_THAT(failure, testing::HasSubstr("new.db"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Location()));

    Database(folder / "sound.db").RunScript("CREATE TABLE notes (text)");
    Files::Write(folder / "empty.db", "");
    Files::Write(folder / "scribbled.db", std::string(5000, '?'));
    for (const auto& [name, damaged] : {std::pair("absent.db", false), std::pair("sound.db", false),
                                        std::pair("empty.db", true), std::pair("scribbled.db", true)}) {
        EXPECT_EQ(Database::IsDamaged(folder / name), damaged) << name;
    }
    const Path aside = Database::SetAside(folder / "scribbled.db");
    EXPECT_EQ(aside.filename(), "scribbled.db.damaged-1");
    EXPECT_EQ(Files::Read(aside), std::string(5000, '?'));
}

} // namespace rz
