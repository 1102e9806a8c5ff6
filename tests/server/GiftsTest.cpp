#include "platform/net/Protocol.h"
#include "server/core/Site.h"
#include "server/gifts/Gifts.h"
#include "support/ServerTest.h"

namespace rz::server {

class GiftsTest : public ServerTest {
protected:
    // As the game asks: with a key, from a device; and for a code, from a device.
    HttpResponse Gifts(std::string_view device, std::string_view key) {
        return Send("CheckGifts",
                    {{std::string(Protocol::RequestKeyHeader), std::string(key)},
                     {std::string(Protocol::DeviceHeader), std::string(device)}},
                    std::string(device));
    }
    HttpResponse Promo(std::string_view code, std::string_view device, const TestPlayer& player = {},
                       std::optional<std::string> marks = {}) {
        HttpHeaders headers = player.Headers();
        headers[Protocol::DeviceHeader] = device;
        if (marks) headers[Protocol::StoredHeader] = *marks;
        return Send("CheckPromo", headers, std::string(code));
    }
    // As a logged-in player's game asks, with the marks of the gifts that it has stored: the numbers handed out.
    std::string OwedGifts(std::string_view device, std::string_view key, std::string_view marks,
                          const TestPlayer& player) {
        HttpHeaders headers = player.Headers();
        headers[Protocol::RequestKeyHeader] = key;
        headers[Protocol::DeviceHeader] = device;
        headers[Protocol::StoredHeader] = marks;
        const HttpResponse answer = Send("CheckGifts", headers, std::string(device));
        EXPECT_EQ(answer.status, 200) << answer.body;
        std::string numbers;
        const Json gifts = Json::Parse(answer.body);
        for (const Json& gift : *gifts.Items()) numbers += std::to_string(gift["number"].Integer().value_or(-1)) + " ";
        return numbers;
    }
};

TEST_F(GiftsTest, AGiftGoesToItsDeviceOnceAndALostAnswerIsGivenItAgain) {
    Operate({"gift", "phone", "gold", "25"});
    Operate({"gift", "phone", "experience", "500"});
    RestartServer();
    EXPECT_EQ(Gifts("tablet", "t1").body, "[]");
    // Without a key nothing is handed out, since nothing could give it again.
    EXPECT_EQ(Send("CheckGifts", {}, "phone").status, 400);

    const HttpResponse first = Gifts("phone", "p1");
    const Json gifts = Json::Parse(first.body);
    ASSERT_EQ(gifts.Items()->size(), 2u);
    EXPECT_EQ(gifts.Items()->back().Write(), R"({"good":11,"amount":500,"deviceID":"phone","username":""})");
    EXPECT_EQ(Gifts("phone", "p1").body, first.body);
    EXPECT_EQ(Gifts("phone", "p2").body, "[]");
}

// Taken by a logged-in player's game, a gift is hers, not the device's key's: owed to any device of hers until a
// request or an uploaded save shows it stored.
TEST_F(GiftsTest, AGiftTakenByAPlayersDeviceIsOwedToHerUntilHerGameShowsItStored) {
    Operate({"gift", "phone", "gold", "25"});
    EXPECT_EQ(OwedGifts("phone", "p1", "0", ana), "1 ");
    const std::tuple<const char*, const char*, const char*, const char*> asks[] = {
        {"phone", "p2", "0", "1 "},  // the answer was lost, and the game asks anew
        {"tablet", "t1", "0", "1 "}, // a new device, with nothing stored
        {"tablet", "t2", "1", ""},   // stored
        {"phone", "p3", "0", ""},    // an older device, after the first said it stored it
    };
    for (const auto& [device, key, marks, expected] : asks)
        EXPECT_EQ(OwedGifts(device, key, marks, ana), expected) << key;
    // Nobody else takes it, and the device's next gift is Ana's second.
    EXPECT_EQ(Gifts("phone", "guest").body, "[]");
    EXPECT_EQ(OwedGifts("phone", "p4", "0", bob), "");
    Operate({"gift", "phone", "gold", "5"});
    EXPECT_EQ(OwedGifts("phone", "p5", "1", ana), "2 ");
    UploadGarage(ana, {}, {{"GIFTS_STORED", "2"}});
    EXPECT_EQ(OwedGifts("tablet", "t3", "0", ana), "");
}

// A code's prize is owed to the player who used it until her game shows it stored, on whichever device she asks.
TEST_F(GiftsTest, ACodesPrizeIsOwedToItsPlayerUntilHerGameShowsItStored) {
    Operate({"promo", "coins", "gold", "5", "9"});
    Operate({"promo", "cash", "money", "700", "9"});
    const std::tuple<const char*, TestPlayer, const char*, int, std::int64_t> uses[] = {
        {"phone", ana, "0", 200, 1},  // used
        {"phone", ana, "0", 200, 1},  // the answer was lost, and the game asks anew
        {"tablet", ana, "0", 200, 1}, // a new device, with nothing stored
        {"tablet", ana, "1", 409, 0}, // stored
        {"phone", ana, "0", 409, 0},  // an older device, after the first said it stored it
        {"laptop", bob, "0", 200, 1}, // another player's own use
        {"laptop", bob, "1,two", 400, 0},
    };
    for (const auto& [device, player, marks, status, number] : uses) {
        const HttpResponse answer = Promo("COINS", device, player, marks);
        EXPECT_EQ(answer.status, status) << device << " " << marks;
        if (status == 200) EXPECT_EQ(Json::Parse(answer.body)["number"], Json(number)) << device << " " << marks;
    }
    EXPECT_EQ(Operate({"promos"}), "CASH: money 700, uses left: 9\nCOINS: gold 5, uses left: 7");

    ASSERT_EQ(Json::Parse(Promo("CASH", "phone", ana, "1").body)["number"], Json(2));
    UploadGarage(ana, {}, {{"PRIZES_STORED", "1,2"}});
    EXPECT_EQ(Promo("CASH", "tablet", ana, "1").status, 409);
    // An older game is paid for good.
    EXPECT_EQ(Promo("CASH", "laptop", bob).status, 200);
    EXPECT_EQ(Promo("CASH", "tablet", bob, "0").status, 409);
    // A prize shown stored by a request that is turned away stays stored.
    const TestPlayer cyd = SignUp("Cyd");
    ASSERT_EQ(Json::Parse(Promo("CASH", "desk", cyd, "0").body)["number"], Json(1));
    EXPECT_EQ(Promo("CASH", "desk", cyd, "1").status, 409);
    EXPECT_EQ(Promo("CASH", "phone", cyd, "0").status, 409);
}

// Gifts and uses of a server from before the update: a gift not yet taken goes to the next player's device, and a use
// that was paid is not paid again.
TEST_F(GiftsTest, GiftsAndUsesFromBeforeTheUpdateAreNotPaidTwice) {
    Operate({"promo", "coins", "gold", "5", "9"});
    {
        Work work(server->GetSite());
        work.Db().RunScript(R"(
            DROP TABLE gifts;
            CREATE TABLE gifts (id INTEGER PRIMARY KEY, device TEXT NOT NULL, good INTEGER NOT NULL,
                                amount INTEGER NOT NULL);
            DROP TABLE promo_uses;
            CREATE TABLE promo_uses (code TEXT NOT NULL, user TEXT NOT NULL, PRIMARY KEY (code, user));
            DROP TABLE owed_numbers;
            DELETE FROM migrations WHERE number IN (101, 114, 115);
            INSERT INTO gifts (device, good, amount) VALUES ('phone', 1, 25);
        )");
        work.Db().Execute("INSERT INTO promo_uses VALUES ('COINS', ?)", "player " + ana.id);
        work.Commit();
    }
    RestartServer();
    EXPECT_EQ(Promo("COINS", "tablet", ana, "0").status, 409);
    EXPECT_EQ(OwedGifts("phone", "p1", "0", ana), "1 ");
}

// Whoever is logged in on it, or nobody: a use counts for the phone and for the player.
TEST_F(GiftsTest, ACodePaysEachPhoneAndEachPlayerOnceAndLastsForItsUses) {
    Operate({"promo", "low rider", "car", "Sorbet", "3"});
    Operate({"promo", "gone", "gold", "5"});
    Operate({"remove-promo", "gone"});
    const std::tuple<const char*, const char*, TestPlayer, int> uses[] = {
        {"LOWRIDER", "phone", {}, 200},   {"LOWRIDER", "phone", {}, 409},   {"LOWRIDER", "phone", ana, 409},
        {"LOWRIDER", "tablet", ana, 200}, {"LOWRIDER", "tablet", {}, 409},  {"LOWRIDER", "laptop", ana, 409},
        {"LOWRIDER", "tablet", bob, 409}, {"LOWRIDER", "laptop", bob, 200}, {"LOWRIDER", "laptop", {}, 409},
        {"LOWRIDER", "desk", {}, 404},    {"GONE", "laptop", bob, 404},
    };
    for (const auto& [code, device, player, status] : uses) {
        const HttpResponse answer = Promo(code, device, player);
        EXPECT_EQ(answer.status, status) << code << " " << device << " " << player.id;
        if (status == 200) EXPECT_EQ(Json::Parse(answer.body)["extra"], Json("Sorbet"));
    }
    EXPECT_EQ(Operate({"promos"}), "LOWRIDER: car Sorbet, uses left: 0");

    // A code whose model has left the dealer since it was made keeps its use.
    Work work(server->GetSite());
    Gifts::AddCode(work.Db(), {.good = CurrencyItemID::CAR_ITEM, .extra = "Hover", .promocode = "OLD"});
    work.Commit();
    EXPECT_EQ(Promo("OLD", "phone").status, 404);
    EXPECT_EQ(Operate({"promos"}), "LOWRIDER: car Sorbet, uses left: 0\nOLD: car Hover, uses left: 1");
}

TEST_F(GiftsTest, OnlyTheUseOfACarThatCannotBeBuiltComesBackToWhoeverUsedIt) {
    Operate({"promo", "coins", "gold", "5"});
    Operate({"promo", "cruiser", "car", "Sorbet", "2"});
    const auto giveBack = [&](std::string_view code, std::string_view device) {
        return Send("ReturnPromo", {{std::string(Protocol::DeviceHeader), std::string(device)}}, std::string(code))
            .status;
    };
    ASSERT_EQ(Promo("COINS", "phone").status, 200);
    ASSERT_EQ(Promo("CRUISER", "phone").status, 200);
    // What was paid, or can be built, stays used.
    EXPECT_EQ(giveBack("COINS", "phone"), 409);
    EXPECT_EQ(giveBack("CRUISER", "phone"), 409);

    Files::Write(serverFolder / "list", R"([{"name":"Gumdrop","carID":"Gumdrop","moneyCost":1,"goldCost":2,)"
                                        R"("discount":3,"unlockLevel":4,"goldForUnlockNow":5}])");
    Operate({"dealer", serverFolder / "list"});
    const std::tuple<const char*, const char*, int> returns[] = {
        {"CRUISER", "tablet", 404}, {"CRUISER", "phone", 200}, {"CRUISER", "phone", 404}, {"UNHEARD", "phone", 404}};
    for (const auto& [code, device, status] : returns)
        EXPECT_EQ(giveBack(code, device), status) << code << " " << device;
    EXPECT_EQ(Operate({"promos"}), "COINS: gold 5, uses left: 0\nCRUISER: car Sorbet, uses left: 2");
}

TEST_F(GiftsTest, WrongCodesAreSlowedPerDeviceAndPerAddress) {
    Operate({"promo", "right", "gold", "5", "10"});
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Promo(fmt::format("WRONG{}", guess), "phone").status, 404);
    // Even the right code waits, from the device and from any other at its address.
    const HttpResponse waits = Promo("RIGHT", "phone");
    EXPECT_EQ(waits.status, 429);
    const std::string* after = FindHeader(waits.headers, "Retry-After");
    EXPECT_EQ(after ? *after : "none", "60");
    EXPECT_EQ(Promo("RIGHT", "tablet").status, 429);
    AdvanceServerClock(61);
    EXPECT_EQ(Promo("RIGHT", "tablet").status, 200);
}

TEST_F(GiftsTest, TheHolidayIsTheOperatorsAndMistakesChangeNothing) {
    EXPECT_EQ(Ask(nobody, "CheckHolidays"), Json(0));
    Operate({"holiday", "easter"});
    const std::string before = DumpDatabase();
    const std::vector<std::string> mistakes[] = {
        {"holiday", "birthday"},        {"gift", "phone", "money", "5"}, {"gift", "phone", "gold", "0"},
        {"promo", " ", "gold", "5"},    {"promo", "A", "car", "../x"},   {"promo", "A", "respect", "5"},
        {"promo", "A", "car", "Hover"},
    };
    for (const auto& words : mistakes) EXPECT_THROW(Operate(words), Error) << words.back();
    EXPECT_EQ(DumpDatabase(), before);
    EXPECT_EQ(Ask(nobody, "CheckHolidays"), Json(4));
}

} // namespace rz::server
