#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "app/Game.h"
#include "backend/client/PendingRequests.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Random.h"
#include "playtest/Player.h"
#include "server/accounts/Accounts.h"
#include "server/core/Site.h"
#include "server/saves/Saves.h"
#include "social/trading/CarTradingManager.h"
#include "support/RunApart.h"
#include "support/ServerTest.h"

// A buyer offers gold for a car and takes it back, over and over, and the game is killed at random moments with the
// server inside it. After each kill a new start settles what waited, and the gold in the wallet and the gold that
// the server holds for open offers add up to what the buyer had.
namespace rz {
namespace {

constexpr int startingGold = 10'000, price = 700;

GameOptions Options(const TemporaryFolder& folder) {
    return {{.dataFolder = folder.Location(), .seed = 13}};
}

// Ana, who has the car for sale, exists only on the server, as its first player.
constexpr server::UserId ana = 1001;

void AddSeller(const TemporaryFolder& folder) {
    std::filesystem::create_directories(folder / "server");
    Files::Write(folder / "server/config.ini", "trading.offerWaitSeconds = 0\n");
    server::Site site(folder / "server", Files::ContentFolder(), folder / "server/host");
    server::Work work(site);
    if (server::Accounts::Create(work.Db(), "Ana", "none", work.Now()) != ana) throw Error("Ana is not the first");
    const Json set = Json::Object{{"GARAGE_CARS", Json(Json::Array{CarRecordJson("coupe", 600)}).Write()},
                                  {"GAME_VERSION", "3.3.3"}};
    server::Saves::Store(work.Db(), ana, server::Save::FromSet(set), work.Now());
    work.Commit();
}

// The deals as the server lists them, after the steps that waited have been asked again.
bool Load(playtest::Player& player) {
    bool loaded = false;
    CarTradingManager::ins->LoadDeals([&](bool) { loaded = true; });
    for (int frame = 0; frame < 30 && !loaded; ++frame) player.Play("wait 0.1");
    return loaded;
}

[[noreturn]] void TradeForever(const TemporaryFolder& folder) {
    const Game game(Options(folder));
    playtest::Player player;
    player.Play("until open MainMenuDialog");
    CarTradingManager& trading = *CarTradingManager::ins;
    for (;;) {
        if (!Load(player)) continue;
        if (trading.sentOffers.empty()) {
            trading.SendOffer(server::Accounts::PlayerID(ana), {"Coupe", {}, "coupe"}, price, {});
        } else {
            trading.CancelOffer(trading.sentOffers[0], {});
        }
        player.Play("wait 0.2");
    }
}

void Check(const TemporaryFolder& folder) {
    const Game game(Options(folder));
    playtest::Player player;
    player.Play("until open MainMenuDialog\nwait 0.6");
    // A minute of the machine's time, not a count of tries: on a busy machine a step's answer may take several.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!(Load(player) && PendingRequests::Waiting().empty()) && std::chrono::steady_clock::now() < until) {
    }
    int held = 0;
    for (const CarBuyOffer& offer : CarTradingManager::ins->sentOffers) held += offer.OfferPrice;
    if (!PendingRequests::Waiting().empty() || Settings().Gold.Get() + held != startingGold) {
        throw Error("{} gold in the wallet and {} held by the server, with {} steps waiting", Settings().Gold.Get(),
                    held, PendingRequests::Waiting().size());
    }
}

TEST(KilledTraderTest, AnOffersGoldIsInTheWalletOrHeldWhereverTheGameIsKilled) {
    const int rounds = 8;
    const TemporaryFolder folder;
    std::string said;
    ASSERT_TRUE(RunApart([&] { AddSeller(folder); }, said)) << said;
    ASSERT_TRUE(RunApart(
        [&] {
            const Game game(Options(folder));
            playtest::Player player;
            player.Play(fmt::format(R"(include tests/play/owner.steps
                                       set GOLD {}
                                       tap MainMenuDialog.OpenSettings
                                       tap SettingsDialog.FacebookLogin
                                       type LogInDialog._name "Bob"
                                       include tests/play/log-in.steps
                                       key Escape
                                       until open MainMenuDialog)",
                                    startingGold));
        },
        said))
        << said;

    RandomSequence random(9);
    for (int round = 0; round < rounds; ++round) {
        const pid_t trader = StartApart([&] { TradeForever(folder); }, "trader");
        usleep(static_cast<useconds_t>(random.Range(1.0f, 3.0f) * 1e6));
        ASSERT_TRUE(KillApart(trader)) << "the trader stopped by itself in round " << round + 1;

        said.clear();
        ASSERT_TRUE(RunApart([&] { Check(folder); }, said)) << "after kill " << round + 1 << ": " << said;
    }
}

} // namespace
} // namespace rz
