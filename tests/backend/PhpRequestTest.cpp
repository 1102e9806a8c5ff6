/*
 * Sends backend requests to the test server or to a scripted host and checks what goes out and
 * which handler hears back. MoveToScriptedHost changes the home address, after which the host
 * records requests and gives the planned replies. Outcome runs one request and turns the handler
 * calls into a short text. The last test starts a fresh engine for each run over one data folder,
 * to see when a saved login still counts.
 */
#include "backend/client/PhpRequest.h"

#include "data/settings/ISettingsAssistant.h"
#include "economy/balance/GameBalance.h"
#include "platform/account/SocialNetwork.h"
#include "platform/net/Reachability.h"
#include "platform/scene/WorkerPool.h"
#include "platform/web/Web.h"
#include "support/BackendTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

using server::Reply;
using server::Request;

class PhpRequestTest : public BackendTest {
protected:
    void MoveToScriptedHost() { Web::SetHome({host.Url(), "scripted", host.CertificatePem()}); }

    // What the handlers were told.
    std::string Outcome(const std::string& action = "Any") {
        // The handlers append through a reference to this local, so the reply must come within the
        // two frames run below. Appending also makes a second call visible, as "contentcontent".
        std::string outcome;
        PhpRequest<GameBalance>(action)
            .WhenSuccess([&](const std::optional<GameBalance>& balance) { outcome += balance ? "content" : "nothing"; })
            .WhenError([&](int status) { outcome += fmt::format("error {}", status); })
            .Execute(&owner);
        RunFrames(2);
        return outcome;
    }

    ScriptedHost host;
    Tracked owner;
};

TEST_F(PhpRequestTest, CarriesItsAddressHeadersAndBody) {
    // The login is made while the home is still the test server; afterwards requests go to the
    // scripted host.
    const TestPlayer ana = LogIn("Ana");
    MoveToScriptedHost();
    Settings().nickname.Set("Player");
    PhpRequest("UserData/Find").WithTokenAndNickname().WithEscapedBody({{"Nick", "é"}}).Execute();
    RunFrames(1);
    PhpRequest(host.Url() + "whole").Execute();
    RunFrames(1);

    const std::vector<Request> sent = host.TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    // A bare action gets the server's folder in front and .php behind. The body makes it a POST,
    // and é leaves as an ASCII escape.
    EXPECT_EQ(sent[0].method + sent[0].path + sent[0].body, R"(POST/ruziruza_test/UserData/Find.php{"Nick":"\u00e9"})");
    // This header carries the player's ID, not the nickname "Player" set above.
    EXPECT_EQ(sent[0].Header("X-USER-NICKNAME"), ana.PlayerID());
    EXPECT_EQ(sent[0].Header("X-FB-ID"), ana.id);
    EXPECT_EQ(sent[0].Header("X-USER-TOKEN-KEY"), ana.token);
    // A whole address is used as it stands, without .php, and no body means GET. The token was not
    // asked for, so its header adds nothing to the text.
    EXPECT_EQ(sent[1].method + sent[1].path + sent[1].Header("X-USER-TOKEN-KEY"), "GET/whole");
    EXPECT_EQ(sent[1].Header("X-GAME-VERSION-KEY"), "3.3.3");
    EXPECT_THAT(sent[1].Header("X-PLATFORM-API-KEY"), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(PhpRequestTest, TellsSuccessFromErrorAndContentFromRubbish) {
    EXPECT_EQ(Outcome("FetchGameBalance"), "content");
    EXPECT_EQ(Outcome("GetNickAndClub"), "error 401");
    // With the server gone there is no HTTP status to pass on, so the error handler gets 0.
    server.reset();
    EXPECT_EQ(Outcome(), "error 0");

    MoveToScriptedHost();
    // 200 and 202 count as success even when the body gives no balance, while 203 is an error.
    // Well-formed JSON can yield nothing too, as the row with a single field shows.
    const std::tuple<int, std::string, std::string> cases[] = {
        {202, "", "nothing"},   {200, "<html>", "nothing"}, {200, R"({"moneyForPlayMinutes":5})", "nothing"},
        {203, "", "error 203"}, {500, "{}", "error 500"},
    };
    for (const auto& row : cases) {
        host.AnswerWith([&](const Request&) {
            Reply reply = Reply::Raw(std::get<1>(row));
            reply.status = std::get<0>(row);
            return reply;
        });
        EXPECT_EQ(Outcome(), std::get<2>(row)) << std::get<1>(row);
    }
}

TEST_F(PhpRequestTest, IsDroppedOfflineAndOutlivesItsOwnerInSilence) {
    MoveToScriptedHost();
    Reachability::Set(false);
    // Empty text means neither handler ran: an offline request is dropped, not reported as an
    // error.
    EXPECT_EQ(Outcome(), "");
    EXPECT_TRUE(host.TakeRequests().empty());

    Reachability::Set(true);
    {
        // The window dies at the end of this block, before the frames that would deliver the
        // reply. The request is still sent, but its handler must stay silent.
        const Tracked window;
        PhpRequest("Report").WhenSuccess([] { ADD_FAILURE(); }).Execute(&window);
    }
    RunFrames(2);
    EXPECT_EQ(host.TakeRequests().size(), 1u);
}

TEST(SocialNetworkTest, ALoginIsKeptPrivatelyForItsOwnServerUntilThatEndsIt) {
    TestServer home;
    const TemporaryFolder data;
    // Each run is a whole engine life, so a login reaches the next run through the data folder.
    const auto run = [&](const std::string& serverName, const std::function<void(Owner)>& start) {
        Engine engine({data.Location()});
        Web::SetHome({home.server->Url(), serverName, home.server->CertificatePem()});
        const Tracked owner;
        start(&owner);
        // Background work has to finish first; the frame after it lets the results arrive before
        // the login state is read.
        Service<WorkerPool>().WaitUntilIdle(10);
        engine.RunFrame(0.1);
        return SocialNetwork::IsLoggedIn();
    };
    const auto init = [](Owner owner) { SocialNetwork::Init(owner, [] {}); };

    EXPECT_TRUE(run("home", [](Owner owner) { SocialNetwork::LogIn(owner, "Ana", "a password", [](auto) {}); }));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data / "login.json").permissions(), perms::owner_read | perms::owner_write);
    // Same address, other server name: the saved login is not used, yet it survives for the next
    // run at home.
    EXPECT_FALSE(run("elsewhere", init));
    EXPECT_TRUE(run("home", init));
    home.Operate({"reset-password", "Ana"});
    EXPECT_FALSE(run("home", init));
}

} // namespace
} // namespace rz
