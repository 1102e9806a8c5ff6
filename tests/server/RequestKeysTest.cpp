#include <atomic>
#include <thread>

#include "platform/net/Protocol.h"
#include "server/core/Call.h"
#include "support/ServerTest.h"

// A request with a key is done once: its repeats, together or apart, are answered with the first reply.
namespace rz {
namespace {

using O = Json::Object;

class RequestKeysTest : public ServerTest {
protected:
    RequestKeysTest() { UploadGarage(ana, {CarRecordJson("coupe", 600)}); }

    HttpResponse Offer(const TestPlayer& buyer, std::string_view key, int balance = 0) {
        HttpHeaders headers = buyer.Headers();
        headers[Protocol::RequestKeyHeader] = key;
        const O bid{{"OtherPlayerID", ana.PlayerID()},
                    {"OfferCarData", O{{"carID", "Forged"}, {"GarageID", "coupe"}}},
                    {"OfferPrice", 700},
                    {"Balance", balance}};
        return Send("SentBuyCarOffer", headers, Json(bid).Write());
    }
    size_t Offers(const TestPlayer& buyer) { return Ask(buyer, "GetCarTradeDeals")["SentOffers"].Items()->size(); }
};

TEST_F(RequestKeysTest, ARepeatIsAnsweredAsTheFirstTimeAndDoesNothing) {
    const HttpResponse first = Offer(bob, "a1b2");
    ASSERT_TRUE(first.Ok()) << first.body;
    // Without the key the server's wait would refuse this one.
    for (int repeat = 0; repeat < 3; ++repeat) {
        const HttpResponse again = Offer(bob, "a1b2");
        EXPECT_EQ(again.status, first.status);
        EXPECT_EQ(again.body, first.body);
    }
    EXPECT_EQ(Offers(bob), 1u);

    // The same key from another player is another act.
    const TestPlayer cyd = SignUp("Cyd");
    EXPECT_TRUE(Offer(cyd, "a1b2").Ok());
    EXPECT_EQ(Offers(cyd), 1u);
}

TEST_F(RequestKeysTest, ARefusalIsTheFirstReplyToo) {
    EXPECT_EQ(Offer(bob, "poor", -1).status, 402);
    const HttpResponse again = Offer(bob, "poor", 5000);
    EXPECT_EQ(again.status, 402);
    EXPECT_THAT(again.body, testing::HasSubstr("Not enough gold"));
    EXPECT_EQ(Offers(bob), 0u);
    EXPECT_TRUE(Offer(bob, "rich", 5000).Ok());

    for (const std::string& key : {std::string(65, 'k'), std::string("a/b"), std::string("..x")}) {
        EXPECT_EQ(Offer(bob, key).status, 400) << key;
    }
}

TEST_F(RequestKeysTest, RepeatsThatArriveTogetherAreDoneOnce) {
    std::atomic<int> agreed = 0;
    {
        std::vector<std::jthread> senders;
        for (int each = 0; each < 6; ++each) {
            senders.emplace_back([&] {
                HttpClient own;
                own.Trust(server->CertificatePem());
                HttpHeaders headers = bob.Headers();
                headers[Protocol::RequestKeyHeader] = "together";
                const O bid{{"OtherPlayerID", ana.PlayerID()},
                            {"OfferCarData", O{{"carID", "Forged"}, {"GarageID", "coupe"}}},
                            {"OfferPrice", 700},
                            {"Balance", 0}};
                const std::string url = server->Url() + server::Endpoint{"SentBuyCarOffer"}.UrlPath().substr(1);
                agreed += own.Fetch({url, headers, Json(bid).Write()}).Ok();
            });
        }
    }
    EXPECT_EQ(agreed, 6);
    EXPECT_EQ(Offers(bob), 1u);
}

} // namespace
} // namespace rz
