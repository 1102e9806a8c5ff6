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
    HttpResponse Promo(std::string_view code, std::string_view device, const TestPlayer& player = {}) {
        HttpHeaders headers = player.Headers();
        headers[Protocol::DeviceHeader] = device;
        return Send("CheckPromo", headers, std::string(code));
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
