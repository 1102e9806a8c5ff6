#include "support/ServerTest.h"

namespace rz::server {

using GiftsTest = ServerTest;

TEST_F(GiftsTest, AGiftGoesToItsDeviceOnce) {
    Operate({"gift", "phone", "gold", "25"});
    Operate({"gift", "phone", "experience", "500"});
    RestartServer();
    EXPECT_EQ(Send("CheckGifts", {}, "tablet").body, "[]");
    const Json gifts = Json::Parse(Send("CheckGifts", {}, "phone").body);
    ASSERT_EQ(gifts.Items()->size(), 2u);
    EXPECT_EQ(gifts.Items()->back().Write(), R"({"good":11,"amount":500,"deviceID":"phone","username":""})");
    EXPECT_EQ(Send("CheckGifts", {}, "phone").body, "[]");
}

TEST_F(GiftsTest, ACodeLastsForItsUses) {
    Operate({"promo", "low rider", "car", "Sorbet", "2"});
    Operate({"promo", "gone", "gold", "5"});
    Operate({"remove-promo", "gone"});
    for (int use = 0; use < 2; ++use) {
        const Json code = Json::Parse(Send("CheckPromo", {}, "LOWRIDER").body);
        EXPECT_EQ(code["good"], Json(10));
        EXPECT_EQ(code["extra"], Json("Sorbet"));
    }
    for (const char* code : {"LOWRIDER", "GONE", "%"}) EXPECT_EQ(Send("CheckPromo", {}, code).status, 404) << code;
    EXPECT_EQ(Operate({"promos"}), "LOWRIDER: car Sorbet, uses left: 0");
}

TEST_F(GiftsTest, TheHolidayIsTheOperatorsAndMistakesChangeNothing) {
    EXPECT_EQ(Ask(nobody, "CheckHolidays"), Json(0));
    Operate({"holiday", "easter"});
    const std::string before = DumpDatabase();
    const std::vector<std::string> mistakes[] = {{"holiday", "birthday"},        {"gift", "phone", "money", "5"},
                                                 {"gift", "phone", "gold", "0"}, {"promo", " ", "gold", "5"},
                                                 {"promo", "A", "car", "../x"},  {"promo", "A", "respect", "5"}};
    for (const auto& words : mistakes) EXPECT_THROW(Operate(words), Error) << words.back();
    EXPECT_EQ(DumpDatabase(), before);
    EXPECT_EQ(Ask(nobody, "CheckHolidays"), Json(4));
}

} // namespace rz::server
