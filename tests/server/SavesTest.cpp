/*
 * Checks by requests what the server keeps for a player and what it offers for sale. Players go
 * through Ask and StatusOf, operator commands through Operate, and new dealer's lists through Send
 * with the operator's key in a header. The steps of a test build on the state that earlier ones
 * left, so their order matters.
 */
#include "platform/net/Protocol.h"
#include "support/ServerTest.h"

namespace rz::server {
namespace {

using SavesTest = ServerTest;
using CatalogueTest = ServerTest;

// A record of the dealer's list, whole.
std::string Car(std::string_view model) {
    // Doubled braces come out single, and {0} fills both fields: Car("Coupe") begins
    // {"name":"Coupe","carID":"Coupe".
    return fmt::format(
        R"({{"name":"{0}","carID":"{0}","moneyCost":1,"goldCost":2,"discount":3,"unlockLevel":4,"goldForUnlockNow":5}})",
        model);
}

TEST_F(SavesTest, EachPlayerGetsBackTheirOwnLastUpload) {
    EXPECT_EQ(Ask(ana, "DownloadUserDataTest").Write(), R"({"FB_ID":"1001","GAME_VERSION":"3.3.3"})");

    // Ana's set claims Bob's id but must be kept under its sender, so Bob has no GOLD at the end.
    // The null, the non-ASCII key and the value of 1,048,576 characters must come back unchanged.
    const Json set =
        Json::Object{{"FB_ID", bob.id}, {"GOLD", "7"}, {"LAST_HOPPING", nullptr}, {"É", std::string(1 << 20, 'x')}};
    Ask(ana, "UploadUserData", set);
    // A number in place of text, text that is no number, a cut-off array, and an object in place
    // of an array. None may disturb the earlier upload.
    for (const Json::Object& broken :
         {Json::Object{{"GOLD", 7}}, {{"GOLD", "lots"}}, {{"GARAGE_CARS", "[{"}}, {{"GARAGE_CARS", "{}"}}}) {
        EXPECT_EQ(StatusOf(ana, "UploadUserData", broken), 400) << Json(broken).Write();
    }
    RestartServer();
    EXPECT_TRUE(Ask(ana, "DownloadUserDataTest") == set);
    EXPECT_TRUE(Ask(bob, "DownloadUserDataTest")["GOLD"].IsNull());
}

TEST_F(SavesTest, AWithdrawnCarIsAnnouncedUntilItIsGoneAndAgainIfItComesBack) {
    const Json body = Json::Object{{"PlayerID", ana.PlayerID()}};
    const auto announced = [&](const TestPlayer& player) { return Ask(player, "CheckRemovedCars", body).Write(); };
    UploadGarage(ana, {CarRecordJson("a"), CarRecordJson("b"), CarRecordJson("../c"), CarRecordJson("d")});
    Operate({"withdraw-car", "Ana", "a"});
    EXPECT_EQ(announced(bob), "[]");
    EXPECT_EQ(announced(ana), R"(["a"])");

    // Withdrawn between the announcement and its confirmation.
    Operate({"withdraw-car", "Ana", "b"});
    EXPECT_EQ(Operate({"cars", "Ana"}), "garage id\tmodel\nd\tCoupe");
    // Only "a" had been announced, so this confirms "a" alone. "b" still needs its own
    // announcement, even once the garage is empty.
    Ask(ana, "CarsRemoved", body);
    UploadGarage(ana, {});
    EXPECT_EQ(announced(ana), R"(["b"])");
    Ask(ana, "CarsRemoved", body);
    EXPECT_EQ(announced(ana), "[]");

    UploadGarage(ana, {CarRecordJson("a")});
    EXPECT_EQ(announced(ana), R"(["a"])");
}

TEST_F(CatalogueTest, TheOperatorDecidesTheDealersListAndTrading) {
    EXPECT_GT(Ask(nobody, "FetchGameBalance")["moneyForPlayMinutes"].Integer(), 0);
    const Json builtIn = Ask(nobody, "GetCarShop");
    const std::string list =
        R"([{"name":"A","carID":"a","moneyCost":1,"goldCost":2,"discount":3,"unlockLevel":4,"goldForUnlockNow":5}])";
    const HttpHeaders key{{std::string(Protocol::OperatorHeader), Operate({"operator-key"})}};
    EXPECT_EQ(Send("PushCarShop", key, list).status, 200);
    // A record without its prices is refused, and the list pushed before it stays.
    EXPECT_EQ(Send("PushCarShop", key, R"([{"name":"A","carID":"a"}])").status, 400);
    EXPECT_EQ(Ask(nobody, "GetCarShop").Write(), list);
    Operate({"dealer"});
    EXPECT_TRUE(Ask(nobody, "GetCarShop") == builtIn);

    EXPECT_EQ(Ask(nobody, "CheckTrading")["CarTrading"], true);
    Operate({"trading", "off"});
    EXPECT_EQ(Ask(nobody, "CheckTrading")["CarTrading"], false);
}

TEST_F(CatalogueTest, TheDealersListNamesOnlyModelsThatTheBundlesHold) {
    Files::Write(
        bundleFolder / "7/Android/manifest.dat",
        R"({"version":"7","bundles":[{"name":"cars-coupe","hash":"","fileSize":0,"filename":"cars-coupe_1.bundle",)"
        R"("assets":["Bundles/Cars/Coupe.xml","Bundles/Cars/Coupe.glb","Bundles/Cars/Parts/Wagon.xml"]}]})");
    const HttpHeaders key{{std::string(Protocol::OperatorHeader), Operate({"operator-key"})}};
    const Json builtIn = Ask(nobody, "GetCarShop");
    // Near misses from the manifest: a file one folder too deep, a name with its extension, and a
    // folder. Coupe comes first in the list, so one bad record must refuse the good one too.
    for (const char* model : {"Wagon", "Coupe.glb", "Parts"}) {
        const std::string list = fmt::format("[{},{}]", Car("Coupe"), Car(model));
        const HttpResponse refused = Send("PushCarShop", key, list);
        EXPECT_EQ(refused.status, 400) << model;
        // The body is JSON, so the quotes around the model arrive escaped.
        EXPECT_THAT(refused.body, testing::HasSubstr(fmt::format(R"(\"{}\")", model)));
        Files::Write(serverFolder / "list", list);
        EXPECT_THAT(FailureOf([&] { Operate({"dealer", serverFolder / "list"}); }), testing::HasSubstr(model));
    }
    EXPECT_TRUE(Ask(nobody, "GetCarShop") == builtIn);
    EXPECT_EQ(Send("PushCarShop", key, fmt::format("[{}]", Car("Coupe"))).status, 200);
}

} // namespace
} // namespace rz::server
