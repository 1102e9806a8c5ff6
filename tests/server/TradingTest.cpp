#include <atomic>
#include <thread>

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
    EXPECT_EQ(Deals(bobWon ? bob : cyd, "Sold").at(0)["CarData"], CarRecordJson("coupe"));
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

} // namespace
} // namespace rz
