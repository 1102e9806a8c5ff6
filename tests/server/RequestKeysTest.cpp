#include <atomic>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Call.h"
#include "server/core/Migration.h"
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
    // As the game asks for a guest's gifts.
    HttpResponse Gifts(std::string_view device, std::string_view key) {
        return Send("CheckGifts",
                    {{std::string(Protocol::RequestKeyHeader), std::string(key)},
                     {std::string(Protocol::DeviceHeader), std::string(device)}},
                    std::string(device));
    }
    std::vector<std::string> KeptKeys() {
        server::Work work(server->GetSite());
        std::vector<std::string> keys;
        for (const SqlRow& row : work.Db().Query("SELECT key FROM kept_replies ORDER BY rowid"))
            keys.push_back(row.Text(0));
        return keys;
    }
};

constexpr std::int64_t day = 24 * 3600;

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

// A refusal undid whatever the act wrote, so it is not kept: a repeat is asked again, and done once.
TEST_F(RequestKeysTest, ARefusalIsNotKeptAndItsRepeatIsDoneOnce) {
    const std::string before = DumpDatabase();
    EXPECT_EQ(Offer(bob, "poor", -1).status, 402);
    EXPECT_EQ(DumpDatabase(), before);
    const HttpResponse again = Offer(bob, "poor", 5000);
    ASSERT_TRUE(again.Ok()) << again.body;
    EXPECT_EQ(Offer(bob, "poor", 5000).body, again.body);
    EXPECT_EQ(Offers(bob), 1u);

    for (const std::string& key : {std::string(65, 'k'), std::string("a/b"), std::string("..x")}) {
        EXPECT_EQ(Offer(bob, key).status, 400) << key;
    }
    EXPECT_EQ(KeptKeys(), std::vector<std::string>{"poor"});
}

// A read or a log-in can move nothing, a page or a token is never kept, nor is a refusal; an act is kept for its owner
// only.
TEST_F(RequestKeysTest, OnlyTheReplyToAnActThatMovesValueIsKept) {
    HttpHeaders phone{{std::string(Protocol::DeviceHeader), "phone"}};
    HttpHeaders bobsPhone = bob.Headers();
    bobsPhone[Protocol::DeviceHeader] = "phone";
    const O bid{{"OtherPlayerID", ana.PlayerID()},
                {"OfferCarData", O{{"carID", "Forged"}, {"GarageID", "coupe"}}},
                {"OfferPrice", 700},
                {"Balance", 0}};
    const struct {
        const char* what;
        const char* action;
        HttpHeaders headers;
        std::optional<std::string> body;
        int status;
        bool kept;
    } cases[] = {
        {"a guest's read", "GetRims", phone, R"({"indexFrom":0,"RimsSorting":"NEW","RimName":""})", 200, false},
        {"a player's read", "GetCarTradeDeals", bob.Headers(), std::nullopt, 200, false},
        {"a log-in", "/social/login", phone, R"({"name":"Dee","password":"low and slow"})", 200, false},
        {"a guest's gifts, from the device", "CheckGifts", phone, "phone", 200, true},
        {"a guest's gifts, from no device", "CheckGifts", {}, "phone", 400, false},
        {"a guest's code, from a device that is no name",
         "CheckPromo",
         {{std::string(Protocol::DeviceHeader), "../phone"}},
         "CODE",
         400,
         false},
        {"a guest's wrong code", "CheckPromo", phone, "NO-SUCH-CODE", 404, false},
        {"a player's offer, on a phone", "SentBuyCarOffer", bobsPhone, Json(bid).Write(), 200, true},
    };
    size_t kept = 0;
    for (const auto& [what, action, headers, body, status, keeps] : cases) {
        HttpHeaders keyed = headers;
        keyed[Protocol::RequestKeyHeader] = fmt::format("key{}", kept);
        EXPECT_EQ(Send(action, keyed, body).status, status) << what;
        kept += keeps;
        EXPECT_EQ(KeptKeys().size(), kept) << what;
    }
}

// The whole table, so that a new action keeps nothing unless its row says that it moves value.
TEST_F(RequestKeysTest, NoOtherActionKeepsAReplyWhateverItsKey) {
    const TestPlayer cyd = SignUp("Cyd");
    HttpHeaders headers = cyd.Headers();
    headers[Protocol::DeviceHeader] = "phone";
    headers[Protocol::RequestKeyHeader] = "same";
    for (const server::Endpoint& endpoint : server::Registered<server::Endpoint>()) {
        if (endpoint.movesValue) continue;
        const std::string address = Text::Replace(endpoint.name, "*", cyd.id);
        Send(address, headers);
        Send(address, headers, Json(O{{"PlayerID", cyd.PlayerID()}, {"indexFrom", 0}}).Write());
        EXPECT_TRUE(KeptKeys().empty()) << endpoint.name;
    }
}

TEST_F(RequestKeysTest, ALogInRepeatedWithItsKeyIsCheckedAgainAndNoTokenIsKept) {
    const auto logIn = [this](std::string_view password) {
        const O body{{"name", "Dee"}, {"password", password}};
        return Send("/social/login", {{std::string(Protocol::RequestKeyHeader), "same"}}, Json(body).Write());
    };
    const HttpResponse first = logIn("low and slow");
    ASSERT_EQ(first.status, 200) << first.body;
    const std::string token = Json::Parse(first.body)["token"].Text().value();
    const HttpResponse wrong = logIn("high and fast");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_THAT(wrong.body, testing::Not(testing::HasSubstr(token)));
    EXPECT_EQ(logIn("low and slow").status, 200);
    EXPECT_THAT(DumpDatabase(), testing::Not(testing::HasSubstr(token)));
}

TEST_F(RequestKeysTest, AKeptReplyIsForgottenAfterItsTime) {
    const HttpResponse first = Offer(bob, "old");
    ASSERT_TRUE(first.Ok()) << first.body;
    AdvanceServerClock(89 * day);
    EXPECT_EQ(Offer(bob, "old").body, first.body);
    EXPECT_EQ(Offers(bob), 1u);
    AdvanceServerClock(2 * day);
    EXPECT_TRUE(Gifts("phone", "new").Ok());
    EXPECT_EQ(KeptKeys(), std::vector<std::string>{"new"});
}

TEST_F(RequestKeysTest, WhatOneCallerOrOneAddressesGuestsKeepIsBounded) {
    Files::Write(serverFolder / "config.ini", "keptReplies.perCaller = 3\nkeptReplies.perAddress = 5\n");
    RestartServer();
    for (const char* key : {"p1", "p2", "p3", "p4"}) EXPECT_TRUE(Gifts("phone", key).Ok()) << key;
    // The phone's oldest made room for its newest.
    EXPECT_EQ(KeptKeys(), (std::vector<std::string>{"p2", "p3", "p4"}));
    AdvanceServerClock(day);
    for (const char* key : {"t1", "t2"}) EXPECT_TRUE(Gifts("tablet", key).Ok()) << key;

    // The guests of the address keep as many as they may: a guest's new act is refused before it is done, and not
    // kept, until the phone's first reply expires.
    Operate({"gift", "laptop", "gold", "5"});
    const HttpResponse full = Gifts("laptop", "l1");
    EXPECT_EQ(full.status, 429);
    const std::string* after = FindHeader(full.headers, "Retry-After");
    ASSERT_TRUE(after);
    // The server's clock follows the wall's between the phone's first reply and now, so a second may have gone.
    EXPECT_NEAR(std::stod(*after), 89.0 * day + 1, 2) << *after;
    EXPECT_EQ(KeptKeys().size(), 5u);
    EXPECT_EQ(Gifts("phone", "p4").body, "[]");

    // A player signed in at the same address is bounded by its own cap only.
    for (const char* key : {"b1", "b2", "b3", "b4"}) {
        HttpHeaders headers = bob.Headers();
        headers[Protocol::RequestKeyHeader] = key;
        EXPECT_TRUE(Send("CheckGifts", headers, "bobs-phone").Ok()) << key;
    }
    EXPECT_EQ(KeptKeys().size(), 8u);

    AdvanceServerClock(89 * day + 1);
    const HttpResponse later = Gifts("laptop", "l1");
    EXPECT_EQ(later.status, 200);
    EXPECT_THAT(later.body, testing::HasSubstr(R"("amount":5)"));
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

// A server that kept every reply for good holds tokens and pages: an update keeps a player's acts only. Then a later
// one forgets refusals, and the addresses of players' acts, which only a guest's cap counts.
TEST(KeptRepliesMigrationTest, AnOldServersReadsGuestsAndTokensAreDropped) {
    const TemporaryFolder folder;
    Database db(folder / "server.db");
    std::vector<server::Migration> older = server::Registered<server::Migration>();
    std::erase_if(older, [](const server::Migration& migration) { return migration.number > 150; });
    server::Migrate(db, older);
    const std::tuple<int, const char*, std::string> rows[] = {
        {7, "act", R"({"Result":"OK"})"},
        {7, "refused", R"({"error":"Not enough gold"})"},
        {7, "log-in", R"({"id":"7","token":"c2VjcmV0"})"},
        {7, "page", std::string(5000, '[')},
        {0, "guest", "[]"},
    };
    for (const auto& [caller, key, body] : rows)
        db.Execute("INSERT INTO request_keys VALUES (?, ?, 200, ?, 'application/json', 1)", caller, key, body);
    std::vector<server::Migration> keptAll = server::Registered<server::Migration>();
    std::erase_if(keptAll, [](const server::Migration& migration) { return migration.number > 151; });
    server::Migrate(db, keptAll);
    for (const auto& [owner, key, status] :
         {std::tuple{"player 7", "other act", 200}, {"player 7", "declined", 402}, {"device tab", "guest act", 200}}) {
        db.Execute("INSERT INTO kept_replies VALUES (?, ?, ?, '[]', 'application/json', '127.0.0.9', 1)", owner, key,
                   status);
    }
    server::Migrate(db);
    EXPECT_EQ(db.QueryOne("SELECT group_concat(owner || ' ' || key || ' ' || status || ' ' || address, ', ') "
                          "FROM (SELECT * FROM kept_replies ORDER BY rowid)")
                  ->Text(0),
              "player 7 act 200 , player 7 refused 200 , player 7 other act 200 , device tab guest act 200 127.0.0.9");
    EXPECT_FALSE(db.QueryOne("SELECT 1 FROM sqlite_master WHERE name = 'request_keys'"));
}

} // namespace
} // namespace rz
