/*
 * Fetches the game balance from a scripted server and checks which answers replace the rates in
 * memory and on disk, and which let start-up go on.
 */
#include "data/files/DataFilesLoader.h"
#include "economy/balance/GameBalance.h"
#include "modes/events/GameEventsManager.h"
#include "platform/json/JsonMapping.h"
#include "platform/web/Web.h"
#include "support/BackendTest.h"
#include "support/ScriptedHost.h"

namespace rz {
namespace {

using server::Reply;

class BalanceFetchTest : public BackendTest {
protected:
    // The host is already built when this body runs, so its address and certificate can be handed
    // over before the first fetch.
    BalanceFetchTest() { Web::SetHome({host.Url(), "scripted", host.CertificatePem()}); }

    // Whether the start-up chain went on.
    bool FetchOf(int status, const std::string& body) {
        // Status and body are captured by copy, so the handler does not depend on this call's
        // arguments.
        host.AnswerWith([=](const server::Request&) {
            Reply reply = Reply::Raw(body);
            reply.status = status;
            return reply;
        });
        bool continued = false;
        GameEventsManager::ins->FetchGameBalanceFromServer([&] { continued = true; });
        RunFrames(2);
        return continued;
    }

    ScriptedHost host;
};

// A zero rate marks a broken record; it is refused, but only an error stops the start-up that waits for the answer.
TEST_F(BalanceFetchTest, OnlyAWholeWorkingRecordReplacesTheRatesAndOnlyAnErrorStopsStartUp) {
    // expForHopping serves as a mark: 90 is the accepted record, and 91, 92 or 93 would tell which
    // refused one got through.
    ASSERT_TRUE(FetchOf(200, ToJson(GameBalance{.moneyForPlayMinutes = 5, .expForHopping = 90}).Write()));
    EXPECT_EQ(GameEventsManager::ins->Gamebalance.expForHopping, 90);

    Json lacking = ToJson(GameBalance{.moneyForPlayMinutes = 7, .expForHopping = 92});
    // One missing field is enough for the whole record to be refused.
    lacking.Members()->Erase("goldWinCount");
    const std::tuple<int, std::string, bool> cases[] = {
        {200, ToJson(GameBalance{.moneyForPlayMinutes = 0, .expForHopping = 91}).Write(), true},
        {200, lacking.Write(), true},
        {500, ToJson(GameBalance{.moneyForPlayMinutes = 8, .expForHopping = 93}).Write(), false},
    };
    for (const auto& [status, body, continues] : cases) {
        EXPECT_EQ(FetchOf(status, body), continues) << body;
        EXPECT_EQ(GameEventsManager::ins->Gamebalance.expForHopping, 90) << body;
        // The stored file must keep the good rates too, or the next start would load the refused
        // ones.
        EXPECT_EQ(DataFilesLoader<GameBalance>(GameBalance::FileName).Data().value().expForHopping, 90) << body;
    }
}

} // namespace
} // namespace rz
