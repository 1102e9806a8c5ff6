/*
 * Covers accounts from log-in to ban through requests to the server, operator commands and a
 * server clock that the tests move forward. Logging in under an unknown name creates the account,
 * so most tests need no separate sign-up. The last test leaves the server out and runs migrations
 * on a database file of its own.
 */
#include "platform/core/Files.h"
#include "server/core/Migration.h"
#include "support/ServerTest.h"

namespace rz::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountsTest : public ServerTest {
protected:
    static Json Credentials(std::string_view name, std::string_view password) {
        return Json::Object{{"name", name}, {"password", password}};
    }

    TestPlayer LogIn(std::string_view name, std::string_view password) {
        const Json reply = Ask(nobody, "/social/login", Credentials(name, password));
        return {reply["id"].Text().value(), reply["token"].Text().value()};
    }

    // The body names Ana whoever asks, so the answers for Bob and for nobody show that a player's
    // ban is found by the caller's credentials and not by this field.
    Json BanOf(const TestPlayer& player, std::string_view device) {
        return Ask(player, "GetBan", Json::Object{{"PlayerID", ana.PlayerID()}, {"DeviceID", device}});
    }
};

TEST_F(AccountsTest, ANewNameMakesAnAccountThatOnlyItsPasswordOpens) {
    const TestPlayer cruz = LogIn("Cruz_64", "low and slow");
    EXPECT_EQ(Ask(cruz, "/social/me")["name"], "Cruz_64");
    EXPECT_EQ(Ask(cruz, "FbLogin", Json::Object())["Nickname"], cruz.PlayerID());
    EXPECT_EQ(Ask(cruz, "GetNickAndClub").Write(), R"({"Nick":"Cruz_64","Avatar":"","Club":""})");

    RestartServer();
    // After the restart the account has to come from storage. The name matches in another case, so
    // a wrong password is refused instead of making a second account.
    EXPECT_EQ(StatusOf(nobody, "/social/login", Credentials("cruz_64", "low and fast")), 401);
    const TestPlayer again = LogIn("cruz_64", "low and slow");
    EXPECT_EQ(again.id, cruz.id);

    Ask(again, "/social/logout");
    // Both tokens belong to one account, and logging out ends only the one it was called with.
    EXPECT_EQ(StatusOf(again, "/social/me"), 401);
    EXPECT_EQ(StatusOf(cruz, "/social/me"), 200);

    const std::string kept = DumpDatabase() + testing::PrintToString(TakeLog());
    // This fragment is in both the right password and the wrong one, so neither may be stored or
    // logged as typed.
    EXPECT_THAT(kept, Not(HasSubstr("low and")));
    EXPECT_THAT(kept, Not(HasSubstr(cruz.token)));

    const std::string password = Operate({"reset-password", "Cruz_64"});
    // A reset ends sessions that are already open; this token still worked a moment ago.
    EXPECT_EQ(StatusOf(cruz, "/social/me"), 401);
    EXPECT_EQ(LogIn("Cruz_64", password).id, cruz.id);
}

TEST_F(AccountsTest, NamesAndPasswordsFollowTheRules) {
    // The password is acceptable, so the name alone earns the 400: too short, a space,
    // punctuation, and 25 letters.
    for (const char* name : {"ab", "two words", "x'; DROP TABLE players;--", "abcdefghijklmnopqrstuvwxy"}) {
        EXPECT_EQ(StatusOf(nobody, "/social/login", Credentials(name, "long enough")), 400) << name;
    }
    EXPECT_EQ(StatusOf(nobody, "/social/login", Credentials("Cruz", "short")), 400);
}

// Each address is paced: a refused log-in makes nothing, and is told when it may come back.
TEST_F(AccountsTest, LogInsAndNewAccountsOfAnAddressArePaced) {
    Files::Write(serverFolder / "config.ini", "logins.perMinute = 4\nlogins.accountsPerMinute = 2\n");
    RestartServer();
    int retryAfter = 0;
    const auto logIn = [&](std::string_view name, std::string_view password) {
        const HttpResponse response = Send("/social/login", {}, Credentials(name, password).Write());
        const std::string* after = FindHeader(response.headers, "Retry-After");
        retryAfter = after ? std::stoi(*after) : 0;
        return response.status;
    };
    const struct {
        const char* name;
        const char* password;
        int status;
        // The longest that the answer may ask to wait, as the clock may have moved a second. Eve's would be a third
        // account, and Cruz's last a fifth log-in.
        int wait;
    } tries[] = {
        {"Cruz", "low and slow", 200, 0},  {"Dana", "low and slow", 200, 0},  {"Eve", "low and slow", 429, 30},
        {"Cruz", "high and fast", 401, 0}, {"Cruz", "low and slow", 429, 15},
    };
    // Four log-ins a minute give one back every 15 seconds, and two accounts one every 30. Eve's
    // refused try and the wrong password both count as log-ins, which makes Cruz's last the fifth.
    for (const auto& [name, password, status, wait] : tries) {
        EXPECT_EQ(logIn(name, password), status) << name;
        EXPECT_TRUE(wait ? retryAfter > 0 && retryAfter <= wait : retryAfter == 0) << name << " " << retryAfter;
    }
    EXPECT_THAT(Operate({"players"}), Not(HasSubstr("Eve")));
    // Thirty seconds bring back one account and two log-ins, just enough for the two tries below.
    AdvanceServerClock(30);
    EXPECT_EQ(logIn("Eve", "low and slow"), 200);
    EXPECT_EQ(logIn("Cruz", "low and slow"), 200);
}

TEST_F(AccountsTest, ABanIsToldToItsPlayerOrDeviceUntilItEnds) {
    Operate({"ban", "Ana", "2", "Rude", "chat"});
    Operate({"ban-device", "phone", "1", "Cheats", "game,trade"});

    const Json both = BanOf(ana, "phone");
    // Two hours are 7200 seconds. Time and reason come from Ana's own ban, the longer one, while
    // the closed game comes from the phone's: bans that overlap add up what they forbid.
    EXPECT_NEAR(both["unblockAfterTimestamp"].Number().value(), 7200, 60);
    EXPECT_EQ(both["reason"], "Rude");
    EXPECT_EQ(both["game"], true);
    EXPECT_EQ(BanOf(ana, "tablet")["game"], false);
    EXPECT_EQ(BanOf(nobody, "phone")["reason"], "Cheats");
    EXPECT_EQ(BanOf(bob, "tablet")["unblockAfterTimestamp"], 0);

    AdvanceServerClock(3600);
    // The phone's hour is over, but Ana's ban has another to run, so hers has to be lifted by
    // command.
    EXPECT_EQ(BanOf(nobody, "phone")["unblockAfterTimestamp"], 0);
    Operate({"unban", ana.PlayerID()});
    EXPECT_EQ(BanOf(ana, "phone")["unblockAfterTimestamp"], 0);
}

TEST_F(AccountsTest, EveryDeviceReportsItsGoldAGuestsToo) {
    const auto report = [&](const TestPlayer& player, std::string_view device, int gold) {
        return StatusOf(player, "DeviceIDSendGoldData",
                        Json::Object{{"deviceID", device},
                                     {"gold", gold},
                                     {"transactions", nullptr},
                                     {"lastTransaction", nullptr},
                                     {"lastUpdate", 1}});
    };
    EXPECT_EQ(report(ana, "phone", 40), 200);
    EXPECT_EQ(report(nobody, "tablet", 7), 200);
    EXPECT_EQ(report(nobody, "tablet", 9), 200);
    // A device name with path characters is refused, and the 9 reported before it stays.
    EXPECT_EQ(report(nobody, "../tablet", 9), 400);
    EXPECT_EQ(Operate({"devices", "Ana"}), "device\tgold\nphone\t40");
    // Without a player the command lists the devices of guests: Ana's phone is absent, and the
    // tablet shows its latest report, not a sum.
    EXPECT_EQ(Operate({"devices"}), "device\tgold\ntablet\t9");
}

TEST_F(AccountsTest, ACommandThatDoesNotFitSaysWhyAndChangesNothing) {
    const std::string before = DumpDatabase();
    EXPECT_THAT(FailureOf([&] { Operate({"ban", "Ana"}); }), HasSubstr("Usage: ban PLAYER HOURS"));
    EXPECT_THAT(FailureOf([&] { Operate({"ban", "Zed", "1", "x"}); }), HasSubstr("no player"));
    EXPECT_THAT(FailureOf([&] { Operate({"ban", "Ana", "soon", "x"}); }), HasSubstr("whole number"));
    EXPECT_THAT(FailureOf([&] { Operate({"withdraw-car", "Ana", "car_1"}); }), HasSubstr("no car"));
    EXPECT_THAT(FailureOf([&] { Operate({"trading", "maybe"}); }), HasSubstr("neither on nor off"));
    EXPECT_EQ(DumpDatabase(), before);
}

TEST(MigrationTest, EachNumberIsAppliedOnceEvenWhenItArrivesLate) {
    const TemporaryFolder folder;
    // Declared after the folder, so the database is closed before the folder is removed.
    Database db(folder / "test.db");
    const Migration table{1, "CREATE TABLE t (n)"}, five{5, "INSERT INTO t VALUES (5)"},
        three{3, "INSERT INTO t VALUES (3)"};
    // Listed out of order on purpose: the insert needs the table, so migrations must run by number
    // and not by position.
    Migrate(db, {five, table});
    // Number 3 arrives after 5 was applied, and the broken 9 makes the whole call throw. The next
    // call must still leave exactly one 3, whichever of the two calls applied it.
    EXPECT_THROW(Migrate(db, {table, three, five, {9, "nonsense"}}), Error);
    Migrate(db, {table, three, five});
    EXPECT_EQ(db.QueryOne("SELECT group_concat(n) FROM t")->Text(0), "5,3");

    EXPECT_THAT(FailureOf([&] { Migrate(db, {table, three, five, five}); }), HasSubstr("Two migrations"));
    // The database has already applied 3, which this list doesn't know, so it is taken for the
    // work of a newer server and refused.
    EXPECT_THAT(FailureOf([&] { Migrate(db, {table, five}); }), HasSubstr("newer server"));
}

} // namespace
} // namespace rz::server
