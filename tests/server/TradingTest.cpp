#include <atomic>
#include <thread>

#include "platform/net/Protocol.h"
#include "server/core/Call.h"
#include "support/ServerTest.h"

namespace rz {
namespace {

using O = Json::Object;

// Ana sells; Bob and Cyd buy.
class TradingTest : public ServerTest {
protected:
    TradingTest() { UploadGarage(ana, garage); }

    O Bid(const char* car, int price, int balance = 0) const {
        return {{"OtherPlayerID", ana.PlayerID()},
                {"OfferCarData", O{{"carID", "Forged"}, {"GarageID", car}}},
                {"OfferPrice", price},
                {"Balance", balance}};
    }
    Json::Array Deals(const TestPlayer& player, const char* list) {
        return *Ask(player, "GetCarTradeDeals")[list].Items();
    }
    // The body that names the new offer.
    O Offer(const TestPlayer& buyer, const char* car = "coupe") {
        Ask(buyer, "SentBuyCarOffer", Bid(car, 700));
        return {{"MyPlayerID", ana.PlayerID()}, {"OfferID", Deals(buyer, "SentOffers").at(0)["ID"]}};
    }

    // The reply to a request with this key, which the router keeps; with the marks of what the game has stored.
    Json Keyed(const TestPlayer& player, const char* action, const O& body, const std::string& key,
               std::optional<std::string> marks = {}) {
        HttpHeaders headers = player.Headers();
        headers[Protocol::RequestKeyHeader] = key;
        if (marks) headers[Protocol::StoredHeader] = *marks;
        const HttpResponse response = Send(action, headers, Json(body).Write());
        EXPECT_EQ(response.status, 200) << action << ": " << response.body;
        return Json::Parse(response.body);
    }
    std::uintmax_t StoredBytes() {
        std::uintmax_t bytes = 0;
        for (const char* file : {"server.db", "server.db-wal"}) {
            if (std::filesystem::exists(serverFolder / file)) bytes += std::filesystem::file_size(serverFolder / file);
        }
        return bytes;
    }

    // Sends them all at once, each on a connection of its own, and counts those that succeed.
    int Race(const std::vector<std::tuple<TestPlayer, const char*, O>>& requests) {
        std::atomic<int> succeeded = 0;
        std::vector<std::jthread> threads;
        for (const auto& [player, action, body] : requests) {
            threads.emplace_back([&] {
                HttpClient own;
                own.Trust(server->CertificatePem());
                const std::string url = server->Url() + server::Endpoint{action}.UrlPath().substr(1);
                succeeded += own.Fetch({url, player.Headers(), Json(body).Write()}).Ok();
            });
        }
        threads.clear();
        return succeeded;
    }

    const Json::Array garage{CarRecordJson("coupe", 600), CarRecordJson("wagon", 600), CarRecordJson("kept"),
                             CarRecordJson("secret", 600, true)};
    const TestPlayer cyd = SignUp("Cyd");
};

TEST_F(TradingTest, EachActionIsRefusedToAPlayerWithoutTheRight) {
    const TestPlayer dee = SignUp("Dee"), banned = SignUp("Eve");
    const O open = Offer(bob), sold = Offer(cyd, "wagon");
    Ask(ana, "OfferSellCar", sold);
    Operate({"ban", "Eve", "1", "Fraud", "trade"});
    const std::tuple<TestPlayer, const char*, O, int> cases[] = {
        {dee, "SentBuyCarOffer", Bid("kept", 700), 403},
        {dee, "SentBuyCarOffer", Bid("secret", 700), 403},
        {dee, "SentBuyCarOffer", Bid("wagon", 700), 403},
        {dee, "SentBuyCarOffer", Bid("coupe", 599), 400},
        {dee, "SentBuyCarOffer", Bid("coupe", 32001), 400},
        {dee, "SentBuyCarOffer", Bid("coupe", 700, -1), 402},
        {ana, "SentBuyCarOffer", Bid("coupe", 700), 403},
        {banned, "SentBuyCarOffer", Bid("coupe", 700), 403},
        {bob, "SentBuyCarOffer", Bid("coupe", 700), 429},
        {bob, "OfferSellCar", open, 403},
        {dee, "OfferSellCar", open, 403},
        {ana, "OfferSellCar", open, 429},
        {ana, "OfferSellCar", sold, 409},
        {bob, "DeleteOffer", open, 403},
        {dee, "DeleteOffer", open, 403},
        {ana, "DeleteOffer", sold, 409},
        {ana, "CancelOffer", open, 403},
        {dee, "CancelOffer", open, 403},
        {cyd, "CancelOffer", sold, 409},
        {ana, "GetBoughtCar", sold, 403},
        {bob, "GetBoughtCar", sold, 403},
        {bob, "GetBoughtCar", open, 409},
    };
    const std::string before = DumpDatabase();
    for (const auto& [player, action, body, status] : cases) {
        EXPECT_EQ(StatusOf(player, action, body), status) << action << " by " << player.id << " " << Json(body).Write();
    }
    EXPECT_EQ(DumpDatabase(), before);

    EXPECT_EQ(Ask(bob, "ChekLastTradeOffer")["DiffHours"], Json(300));
    AdvanceServerClock(1800);
    EXPECT_EQ(Ask(ana, "CheckLastSellCar")["DiffHours"], Json(0));
    Operate({"trading", "off"});
    EXPECT_EQ(StatusOf(ana, "OfferSellCar", open), 403);
    Ask(bob, "CancelOffer", open);
    Ask(cyd, "GetBoughtCar", sold);
}

TEST_F(TradingTest, TwoBuyersRacingForOneCarGiveOneSaleAndOneRefund) {
    // The wait must not be what stops the second sale.
    Files::Write(serverFolder / "config.ini", "trading.saleWaitSeconds = 0");
    RestartServer();
    const O bobs = Offer(bob), cyds = Offer(cyd);
    const auto twice = [&](const char* action, const TestPlayer& first, const TestPlayer& second) {
        return Race({{first, action, bobs}, {second, action, cyds}, {first, action, bobs}, {second, action, cyds}});
    };
    EXPECT_EQ(twice("OfferSellCar", ana, ana), 1);
    EXPECT_TRUE(Deals(ana, "ReceivedOffers").empty());
    const bool bobWon = !Deals(bob, "Sold").empty();
    // The winner is given the car as it stood at the sale; the list only names it.
    EXPECT_EQ(Ask(bobWon ? bob : cyd, "GetOfferCar", bobWon ? bobs : cyds), CarRecordJson("coupe"));
    EXPECT_EQ(Deals(bobWon ? bob : cyd, "Sold").at(0)["CarData"], (O{{"carID", "Coupe"}, {"GarageID", "coupe"}}));
    EXPECT_EQ(Deals(bobWon ? cyd : bob, "SentOffers").size(), 1);
    EXPECT_EQ(twice("CancelOffer", bob, cyd), 1);
    EXPECT_EQ(twice("GetBoughtCar", bob, cyd), 1);

    // An old save does not bring the car back.
    UploadGarage(ana, garage);
    AdvanceServerClock(300);
    EXPECT_EQ(StatusOf(bob, "SentBuyCarOffer", Bid("coupe", 700)), 403);
    EXPECT_EQ(Ask(ana, "CheckRemovedCars", O{}), Json(Json::Array{"coupe"}));

    const O last = Offer(bob, "wagon");
    EXPECT_EQ(Race({{ana, "OfferSellCar", last}, {bob, "CancelOffer", last}}), 1);
}

TEST_F(TradingTest, AnOfferThatCannotBeSoldWaitsForItsBuyer) {
    const O deleted = Offer(bob), orphaned = Offer(cyd, "wagon");
    Ask(ana, "DeleteOffer", deleted);
    UploadGarage(ana, {garage[0]});
    EXPECT_EQ(Deals(ana, "ReceivedOffers").size(), 1);
    for (const auto& [buyer, offer] : {std::pair(bob, deleted), std::pair(cyd, orphaned)}) {
        EXPECT_EQ(StatusOf(ana, "OfferSellCar", offer), 409);
        EXPECT_EQ(Deals(buyer, "SentOffers").size(), 1);
        Ask(buyer, "CancelOffer", offer);
        EXPECT_TRUE(Deals(buyer, "SentOffers").empty());
    }
}

TEST_F(TradingTest, OffersForALargeCarNameItAndTheDealsStaySmall) {
    Json big = CarRecordJson("big", 600);
    (*big.Members())["decals"] = std::string(10 << 20, 'd');
    UploadGarage(ana, {big});
    RestartServer();
    const std::uintmax_t before = StoredBytes();
    std::vector<O> offers;
    for (int buyer = 0; buyer < 10; ++buyer) {
        const TestPlayer player = SignUp(fmt::format("Buyer{}", buyer));
        Ask(player, "SentBuyCarOffer", Bid("big", 700));
        offers.push_back({{"OfferID", Deals(player, "SentOffers").at(0)["ID"]}});
        if (buyer == 0) EXPECT_EQ(Ask(player, "GetOfferCar", offers.back()), big);
    }
    RestartServer();
    EXPECT_LT(StoredBytes() - before, 1u << 20);
    const HttpResponse deals = Send("GetCarTradeDeals", ana.Headers(), "{}");
    EXPECT_LT(deals.body.size(), 4u << 10);
    EXPECT_EQ(Json::Parse(deals.body)["ReceivedOffers"].Items()->size(), 10u);

    // Sold, the car moves to its buyer once; the others see it no more.
    Ask(ana, "OfferSellCar", offers[3]);
    RestartServer();
    EXPECT_LT(StoredBytes() - before, 15u << 20);
    EXPECT_EQ(StatusOf(ana, "GetOfferCar", offers[3]), 404);
    EXPECT_EQ(StatusOf(ana, "GetOfferCar", offers[4]), 404);
    EXPECT_EQ(StatusOf(bob, "GetOfferCar", offers[3]), 403);
}

TEST_F(TradingTest, ASalesPayIsOwedUntilTheSellersGameTakesItOnce) {
    const O first = Offer(bob), second = Offer(cyd, "wagon");
    EXPECT_EQ(StatusOf(ana, "CheckSoldCars", O{}), 400);
    EXPECT_EQ(Keyed(ana, "CheckSoldCars", {}, "before"), Json(Json::Array{}));
    Ask(ana, "OfferSellCar", first);
    AdvanceServerClock(1800);
    Ask(ana, "OfferSellCar", second);
    const Json pay = Keyed(ana, "CheckSoldCars", {}, "take");
    ASSERT_EQ(pay.Items()->size(), 2u);
    EXPECT_EQ(pay.Items()->front(), (O{{"ID", *first.Find("OfferID")}, {"carID", "Coupe"}, {"OfferPrice", 700}}));
    // A lost answer is asked for again, and gets the same pay; a new ask gets none, and nor does a buyer.
    EXPECT_EQ(Keyed(ana, "CheckSoldCars", {}, "take"), pay);
    EXPECT_EQ(Keyed(ana, "CheckSoldCars", {}, "again"), Json(Json::Array{}));
    EXPECT_EQ(Keyed(bob, "CheckSoldCars", {}, "take"), Json(Json::Array{}));
}

// With the game's marks, a sale's pay is owed to the seller, not to a request key, until a request or an uploaded save
// shows it stored: a lost answer, a new key and another device are all paid, and once it is shown, nobody is.
TEST_F(TradingTest, ASalesPayIsOwedToTheSellerUntilHerGameShowsItStored) {
    const O first = Offer(bob), second = Offer(cyd, "wagon");
    Ask(ana, "OfferSellCar", first);
    const auto numbers = [](const Json& pays) {
        std::string listed;
        for (const Json& pay : *pays.Items()) listed += std::to_string(pay["Number"].Integer().value_or(-1)) + " ";
        return listed;
    };
    const Json pay = Keyed(ana, "CheckSoldCars", {}, "phone-1", "0");
    EXPECT_EQ(pay.Items()->at(0)["ID"], *first.Find("OfferID"));
    const std::tuple<const char*, const char*, const char*> asks[] = {
        {"phone-2", "0", "1 "},  // the answer was lost, and the game asks anew
        {"tablet-1", "0", "1 "}, // another device, with nothing stored
        {"phone-3", "1", ""},    // stored
        {"tablet-2", "0", ""},   // an older device, after the first said it stored it
        {"phone-1", "0", ""},    // a repeat, with its marks, is done again: a kept reply would pay twice
    };
    for (const auto& [key, marks, expected] : asks)
        EXPECT_EQ(numbers(Keyed(ana, "CheckSoldCars", {}, key, marks)), expected) << key;

    // Shown stored by an uploaded save, it is handed out no more; an older game takes what it is handed for good.
    AdvanceServerClock(1800);
    Ask(ana, "OfferSellCar", second);
    EXPECT_EQ(numbers(Keyed(ana, "CheckSoldCars", {}, "phone-4", "1")), "2 ");
    UploadGarage(ana, garage, {{"SALES_STORED", "2"}});
    EXPECT_EQ(numbers(Keyed(ana, "CheckSoldCars", {}, "tablet-3", "0")), "");
    EXPECT_EQ(Send(
                  "CheckSoldCars",
                  [&] {
                      HttpHeaders headers = ana.Headers();
                      headers[Protocol::RequestKeyHeader] = "bad";
                      headers[Protocol::StoredHeader] = "1,two";
                      return headers;
                  }(),
                  "{}")
                  .status,
              400);
}

// A bought car that the buyer's game has not shown stored stays hers to collect, on any device, with its record.
TEST_F(TradingTest, ABoughtCarIsCollectedOnAnyDeviceUntilHerGameShowsItStored) {
    const O first = Offer(bob);
    AdvanceServerClock(300);
    const O second = Offer(bob, "wagon");
    Ask(ana, "OfferSellCar", first);
    AdvanceServerClock(1800);
    Ask(ana, "OfferSellCar", second);
    const std::string one = first.Find("OfferID")->Text().value(), two = second.Find("OfferID")->Text().value();
    const auto toCollect = [&](const std::string& marks) {
        HttpHeaders headers = bob.Headers();
        headers[Protocol::StoredHeader] = marks;
        std::string listed;
        const HttpResponse deals = Send("GetCarTradeDeals", headers, "{}");
        EXPECT_EQ(deals.status, 200) << deals.body;
        const Json lists = Json::Parse(deals.body);
        for (const Json& sold : *lists["Sold"].Items()) listed += sold["ID"].Text().value_or("") + " ";
        return listed;
    };
    const O getOne{{"MyPlayerID", bob.PlayerID()}, {"OfferID", one}};
    EXPECT_EQ(Keyed(bob, "GetBoughtCar", getOne, "phone-1", "0"), (O{{"Result", "OK"}}));
    // The answer lost, or on a new device: listed, its record there, and collected again.
    EXPECT_EQ(toCollect("0"), two + " " + one + " ");
    EXPECT_EQ(Ask(bob, "GetOfferCar", getOne), CarRecordJson("coupe"));
    EXPECT_EQ(Keyed(bob, "GetBoughtCar", getOne, "tablet-1", "0"), (O{{"Result", "OK"}}));
    // Shown stored, it is gone for good, whoever asks.
    EXPECT_EQ(toCollect(one), two + " ");
    EXPECT_EQ(toCollect("0"), two + " ");
    EXPECT_EQ(StatusOf(bob, "GetOfferCar", getOne), 404);
    HttpHeaders headers = bob.Headers();
    headers[Protocol::RequestKeyHeader] = "tablet-2";
    headers[Protocol::StoredHeader] = "0";
    EXPECT_EQ(Send("GetBoughtCar", headers, Json(getOne).Write()).status, 409);

    // An uploaded save shows it as well; an older game's collection is for good.
    Keyed(bob, "GetBoughtCar", {{"MyPlayerID", bob.PlayerID()}, {"OfferID", two}}, "phone-2", one);
    UploadGarage(bob, {}, {{"BOUGHT_CARS_STORED", one + "," + two}});
    EXPECT_EQ(toCollect("0"), "");
}

// A cloud save counts the gold of the offers that its game had paid for. Handed back, it loses the gold of the others,
// which the server holds: a restore and a cancel must not pay it twice.
TEST_F(TradingTest, ARestoredSaveHasNoGoldThatAnOfferHolds) {
    const auto restored = [&](const TestPlayer& player) {
        return Ask(player, "DownloadUserDataTest")["GOLD"].Text().value_or("");
    };
    UploadGarage(bob, {}, {{"GOLD", "1000"}, {"TRADE_OFFERS_PAID", "0"}, {"TRADE_OFFERS_WAITING", "[]"}});
    const Json made = Keyed(bob, "SentBuyCarOffer", Bid("coupe", 700), "bobs-offer");
    const std::string id = made["ID"].Text().value_or("none");
    EXPECT_EQ(restored(bob), "300");
    EXPECT_EQ(Ask(bob, "DownloadUserDataTest")["TRADE_OFFERS_PAID"], Json(id));
    // The save handed back is made again whenever the offers change, though the upload stays the same.
    AdvanceServerClock(3600);
    const Json second = Keyed(bob, "SentBuyCarOffer", Bid("wagon", 700), "bobs-second");
    EXPECT_EQ(restored(bob), "0");
    Ask(bob, "CancelOffer", O{{"MyPlayerID", ana.PlayerID()}, {"OfferID", second["ID"]}});
    EXPECT_EQ(restored(bob), "300");

    const std::tuple<const char*, O, const char*> cases[] = {
        {"uploaded after the offer's answer", {{"GOLD", "300"}, {"TRADE_OFFERS_PAID", id}}, "300"},
        {"uploaded while it waited for its answer",
         {{"GOLD", "300"}, {"TRADE_OFFERS_PAID", "0"}, {"TRADE_OFFERS_WAITING", R"(["bobs-offer"])"}},
         "300"},
        {"older, from before the offer", {{"GOLD", "1000"}, {"TRADE_OFFERS_PAID", "0"}}, "300"},
        {"poorer than the offer", {{"GOLD", "200"}, {"TRADE_OFFERS_PAID", "0"}}, "0"},
        {"of an older game, uploaded after the offer", {{"GOLD", "300"}}, "300"},
    };
    AdvanceServerClock(1);
    for (const auto& [what, set, gold] : cases) {
        UploadGarage(bob, {}, set);
        EXPECT_EQ(restored(bob), gold) << what;
    }
    // An offer sold and collected still took its gold; a cancelled one has given it back.
    const O sold = {{"OfferID", id}};
    Ask(ana, "OfferSellCar", sold);
    Ask(bob, "GetBoughtCar", sold);
    UploadGarage(bob, {}, {{"GOLD", "1000"}, {"TRADE_OFFERS_PAID", "0"}});
    EXPECT_EQ(restored(bob), "300");
    UploadGarage(cyd, {}, {{"GOLD", "1000"}, {"TRADE_OFFERS_PAID", "0"}});
    const O cancelled = Offer(cyd, "wagon");
    Ask(cyd, "CancelOffer", cancelled);
    EXPECT_EQ(restored(cyd), "1000");
}

// A backup of the device's is settled by the same rule, after the game has restored it: the server names the gold
// to take out and the sold cars to drop, and changes nothing, so asking again is harmless.
TEST_F(TradingTest, ARestoredBackupGivesUpHeldGoldAndSoldCars) {
    UploadGarage(bob, {}, {{"GOLD", "1000"}, {"TRADE_OFFERS_PAID", "0"}});
    const std::string id = Keyed(bob, "SentBuyCarOffer", Bid("coupe", 700), "bobs-offer")["ID"].Text().value_or("");
    const std::tuple<const char*, O, std::int64_t> cases[] = {
        {"from before the offer", {{"TRADE_OFFERS_PAID", "0"}, {"TRADE_OFFERS_WAITING", "[]"}}, 700},
        {"made while it waited for its answer",
         {{"TRADE_OFFERS_PAID", "0"}, {"TRADE_OFFERS_WAITING", R"(["bobs-offer"])"}},
         0},
        {"made after its answer", {{"TRADE_OFFERS_PAID", id}}, 0},
        {"of an older game, made before the offer", {{"MadeAt", 1}}, 700},
        {"of an older game, made after the offer", {{"MadeAt", std::int64_t{4'000'000'000}}}, 0},
    };
    for (const auto& [what, marks, held] : cases) {
        for (int ask = 0; ask < 2; ++ask) {
            const Json settled = Ask(bob, "SettleRestoredSave", marks);
            EXPECT_EQ(settled["HeldGold"], Json(held)) << what;
            EXPECT_EQ(settled["TRADE_OFFERS_PAID"], Json(id)) << what;
        }
    }

    // Sold, the car is withdrawn from Ana's garage: neither her backup nor an older cloud save brings it back.
    Ask(ana, "OfferSellCar", O{{"OfferID", id}});
    const O backup = {{"GARAGE_CARS", Json(Json::Array{O{{"GarageID", "coupe"}}, O{{"GarageID", "wagon"}}}).Write()}};
    EXPECT_EQ(Ask(ana, "SettleRestoredSave", backup)["Withdrawn"], Json(Json::Array{"coupe"}));
    UploadGarage(ana, garage);
    const std::string cloud = Ask(ana, "DownloadUserDataTest")["GARAGE_CARS"].Text().value_or("");
    EXPECT_EQ(cloud.find("\"coupe\""), std::string::npos) << cloud;
    EXPECT_NE(cloud.find("\"wagon\""), std::string::npos) << cloud;
    EXPECT_EQ(Ask(cyd, "SettleRestoredSave", backup)["Withdrawn"], Json(Json::Array{}));
}

// A restored save, from a backup or the cloud, is handed back what was handed over after it: a refund, a sale's pay,
// a gift, a code's prize and a bought car, even those that another request or upload has shown stored since, but
// not what its marks show, nor a car that the buyer has sold on, nor anything to a set of an older game.
TEST_F(TradingTest, ARestoredSaveIsHandedBackWhatWasHandedOverSince) {
    const auto plain = [&](const TestPlayer& player, const char* action, const std::string& body, const char* key,
                           const char* marks) {
        HttpHeaders headers = player.Headers();
        headers[Protocol::RequestKeyHeader] = key;
        headers[Protocol::DeviceHeader] = "bobs-phone";
        headers[Protocol::StoredHeader] = marks;
        return Send(action, headers, body).status;
    };
    const O bought = Offer(bob);
    const std::string boughtId = bought.Find("OfferID")->Text().value();
    Ask(ana, "OfferSellCar", bought);
    Keyed(bob, "GetBoughtCar", {{"OfferID", boughtId}}, "collect", "0");
    Ask(bob, "GetCarTradeDeals"); // without marks: an older game's, which stores nothing
    Keyed(ana, "CheckSoldCars", {}, "pay", "0");
    UploadGarage(ana, garage, {{"SALES_STORED", "1"}});
    AdvanceServerClock(300);
    const O cancelled = Offer(bob, "wagon");
    const std::string cancelledId = cancelled.Find("OfferID")->Text().value();
    Ask(bob, "CancelOffer", cancelled);
    Operate({"gift", "bobs-phone", "gold", "25"});
    Operate({"promo", "coins", "gold", "100", "5"});
    EXPECT_EQ(plain(bob, "CheckGifts", "bobs-phone", "gifts", "0"), 200);
    EXPECT_EQ(plain(bob, "CheckPromo", "COINS", "code", "0"), 200);
    // Bob's game stored them all and said so.
    EXPECT_EQ(plain(bob, "CheckGifts", "bobs-phone", "gifts-2", "1"), 200);
    EXPECT_EQ(plain(bob, "CheckPromo", "COINS", "code-2", "1"), 409);
    Keyed(bob, "GetCarTradeDeals", {}, "deals", boughtId);

    const auto ids = [](const Json& list, const char* key) {
        std::string listed;
        for (const Json& item : *list.Items()) listed += item[key].Write() + " ";
        return listed;
    };
    const O none = {{"SALES_STORED", "0"},
                    {"GIFTS_STORED", "0"},
                    {"PRIZES_STORED", "0"},
                    {"BOUGHT_CARS_STORED", "0"},
                    {"REFUNDS_STORED", "0"}};
    O backup = none;
    backup["TRADE_OFFERS_PAID"] = cancelledId;
    const Json settled = Ask(bob, "SettleRestoredSave", backup);
    EXPECT_EQ(ids(settled["Refunds"], "ID") + ids(settled["Refunds"], "OfferPrice"), "\"" + cancelledId + "\" 700 ");
    EXPECT_EQ(ids(settled["BoughtCars"], "ID"), "\"" + boughtId + "\" ");
    EXPECT_EQ(settled["BoughtCars"].Items()->at(0)["CarData"]["GarageID"], Json("coupe"));
    EXPECT_EQ(ids(settled["Gifts"], "number") + ids(settled["Gifts"], "amount"), "1 25 ");
    EXPECT_EQ(ids(settled["Prizes"], "number") + ids(settled["Prizes"], "amount"), "1 100 ");
    EXPECT_EQ(ids(Ask(ana, "SettleRestoredSave", none)["Sales"], "Number"), "1 ");

    // Asked again, the same; with the marks of it all, or from a set of an older game, nothing.
    EXPECT_EQ(Ask(bob, "SettleRestoredSave", backup), settled);
    const O marked = {{"TRADE_OFFERS_PAID", cancelledId},
                      {"SALES_STORED", "1"},
                      {"GIFTS_STORED", "1"},
                      {"PRIZES_STORED", "1"},
                      {"BOUGHT_CARS_STORED", boughtId},
                      {"REFUNDS_STORED", cancelledId}};
    for (const O& set : {marked, O{{"TRADE_OFFERS_PAID", cancelledId}}}) {
        const Json nothing = Ask(bob, "SettleRestoredSave", set);
        for (const char* list : {"Refunds", "Sales", "Gifts", "Prizes", "BoughtCars"})
            EXPECT_EQ(nothing[list], Json(Json::Array{})) << list;
    }
    EXPECT_EQ(Ask(ana, "SettleRestoredSave", marked)["Sales"], Json(Json::Array{}));
    // A backup from before the offer never paid for it, and is not refunded; it is told to count it as refunded, as
    // its wallet counts every offer as paid from then on.
    backup["TRADE_OFFERS_PAID"] = boughtId;
    const Json before = Ask(bob, "SettleRestoredSave", backup);
    EXPECT_EQ(before["Refunds"], Json(Json::Array{}));
    EXPECT_EQ(before["UnpaidCancels"], Json(Json::Array{std::stoll(cancelledId)}));
    EXPECT_EQ(settled["UnpaidCancels"], Json(Json::Array{}));

    // Sold on, the car is Cyd's now; Bob's other car of the model, sold too, says nothing of it.
    const std::string bobsCar = "Coupe_bought_" + boughtId;
    UploadGarage(bob, {CarRecordJson("own", 600), CarRecordJson(bobsCar, 600)});
    const auto sell = [&](const std::string& car, const char* key) {
        const std::string offer = Keyed(cyd, "SentBuyCarOffer",
                                        {{"OtherPlayerID", bob.PlayerID()},
                                         {"OfferCarData", O{{"carID", "Coupe"}, {"GarageID", car}}},
                                         {"OfferPrice", 700},
                                         {"Balance", 0}},
                                        key)["ID"]
                                      .Text()
                                      .value_or("");
        Ask(bob, "OfferSellCar", O{{"OfferID", offer}});
        AdvanceServerClock(1800);
    };
    sell("own", "resale-1");
    EXPECT_EQ(ids(Ask(bob, "SettleRestoredSave", none)["BoughtCars"], "ID"), "\"" + boughtId + "\" ");
    sell(bobsCar, "resale-2");
    EXPECT_EQ(Ask(bob, "SettleRestoredSave", none)["BoughtCars"], Json(Json::Array{}));
}

// Offers from before they named their cars: the open ones still sell, the sold one is still collected, and a
// sale that its answer paid is not paid again.
TEST_F(TradingTest, OffersMadeBeforeTheyNamedTheirCarsStillWork) {
    {
        server::Work work(server->GetSite());
        Database& db = work.Db();
        db.RunScript(R"(
            DROP TABLE offers;
            CREATE TABLE offers (
                id INTEGER PRIMARY KEY AUTOINCREMENT,
                buyer INTEGER NOT NULL REFERENCES players,
                seller INTEGER NOT NULL REFERENCES players,
                garage_id TEXT NOT NULL,
                price INTEGER NOT NULL,
                state INTEGER NOT NULL,
                made_at INTEGER NOT NULL,
                sold_at INTEGER,
                record TEXT NOT NULL);
            DELETE FROM migrations WHERE number IN (91, 92, 93);
        )");
        const std::string coupe = CarRecordJson("coupe").Write(), wagon = CarRecordJson("wagon").Write();
        db.Execute("INSERT INTO offers VALUES (1, ?, ?, 'coupe', 700, 0, 0, NULL, ?)", bob.id, ana.id, coupe);
        db.Execute("INSERT INTO offers VALUES (2, ?, ?, 'wagon', 800, 2, 0, 0, ?)", cyd.id, ana.id, wagon);
        work.Commit();
    }
    RestartServer();
    EXPECT_EQ(Deals(bob, "SentOffers").at(0)["CarData"], (O{{"carID", "Coupe"}, {"GarageID", "coupe"}}));
    EXPECT_EQ(Ask(cyd, "GetOfferCar", O{{"OfferID", "2"}}), CarRecordJson("wagon"));
    Ask(cyd, "GetBoughtCar", O{{"OfferID", "2"}});
    EXPECT_TRUE(Deals(cyd, "Sold").empty());
    Ask(ana, "OfferSellCar", O{{"OfferID", "1"}});
    EXPECT_EQ(Keyed(ana, "CheckSoldCars", {}, "take").Items()->front()["ID"], Json("1"));
    EXPECT_EQ(Keyed(ana, "CheckSoldCars", {}, "take").Items()->size(), 1u);
    // What was handed out before the update counts as stored.
    EXPECT_EQ(Keyed(ana, "CheckSoldCars", {}, "marked", "0"), Json(Json::Array{}));
}

} // namespace
} // namespace rz
