#include "devtools/FaultProxy.h"

#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/net/HttpClient.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

class FaultProxyTest : public testing::Test {
protected:
    FaultProxyTest() {
        host.AnswerWith([](const server::Request& request) { return server::Reply::Raw(request.body); });
    }

    // A fresh client each time, so that no connection is reused between fetches.
    HttpResponse Post(const FaultProxy& proxy, std::string body = "{\"gold\":5}") {
        HttpClient client;
        client.Trust(host.CertificatePem());
        return client.Fetch({.url = fmt::format("https://127.0.0.1:{}/x", proxy.Port()), .body = std::move(body)});
    }

    std::uint16_t HostPort() const { return std::stoi(host.Url().substr(host.Url().rfind(':') + 1)); }

    ScriptedHost host;
};

TEST_F(FaultProxyTest, EachFaultLosesWhatItSaysAndNothingElse) {
    struct Case {
        std::string_view plan;
        bool answered, serverHeard;
    };
    for (const Case& test :
         {Case{"", true, true}, Case{"drop-requests=1", false, false}, Case{"drop-answers=1", false, true},
          Case{"cuts=1", false, false}, Case{"delays=1 longest-delay=0.2", true, true}}) {
        const FaultProxy proxy("127.0.0.1", HostPort(), FaultPlan::Parse(test.plan), 1);
        const std::string body(300 << 10, 'g');
        const HttpResponse response = Post(proxy, body);
        EXPECT_EQ(response.Ok(), test.answered) << test.plan;
        if (test.answered) EXPECT_EQ(response.body, body) << test.plan;
        EXPECT_EQ(host.TakeRequests().size(), test.serverHeard ? 1u : 0u) << test.plan;
    }
    EXPECT_THROW(FaultPlan::Parse("drop-answers"), Error);
    EXPECT_THROW(FaultPlan::Parse("lose=1"), Error);
}

TEST_F(FaultProxyTest, ItSpoilsItsShareOfTheTrafficAndAControlFileAimsTheFaults) {
    {
        // TLS may answer a request in one turn or two, and each turn draws, so a request's chance is above the share.
        const FaultProxy proxy("127.0.0.1", HostPort(), FaultPlan::Parse("drop-answers=0.3"), 5);
        int lost = 0;
        for (int i = 0; i < 40; ++i) lost += Post(proxy).Ok() ? 0 : 1;
        EXPECT_GT(lost, 4);
        EXPECT_LT(lost, 32);
        // Every lost answer was heard, and acted on, by the server.
        EXPECT_EQ(host.TakeRequests().size(), 40u);
        EXPECT_EQ(proxy.Counted().droppedAnswers, static_cast<std::uint64_t>(lost));
    }

    const TemporaryFolder folder;
    const FaultProxy proxy("127.0.0.1", HostPort(), {}, 1, 0, folder / "plan");
    EXPECT_TRUE(Post(proxy).Ok());
    // From when the plan comes in force every answer is lost. (How many turns TLS gives one answer depends on
    // timing, so a plan that spares some is not played here.)
    Files::Write(folder / "plan", "drop-answers=1");
    EXPECT_FALSE(Post(proxy).Ok());
    EXPECT_FALSE(Post(proxy).Ok());
    std::filesystem::remove(folder / "plan");
    EXPECT_TRUE(Post(proxy).Ok());
    EXPECT_EQ(host.TakeRequests().size(), 4u);
    const FaultProxy::Tally tally = proxy.Counted();
    EXPECT_EQ(tally.connections, 4u);
    EXPECT_EQ(tally.droppedAnswers, 2u);
    EXPECT_EQ(tally.droppedRequests, 0u);
}

} // namespace
} // namespace rz
