#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/Game.h"
#include "backend/client/PendingRequests.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/gifts/GiftsManager.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "playtest/Player.h"
#include "server/core/Site.h"
#include "server/operator/Command.h"
#include "support/RunApart.h"

// The operator sends gifts while the game asks for them again and again and is killed at random moments, with the
// server inside it. After each kill a new start pays every gift that was sent, each once.
namespace rz {
namespace {

constexpr int goldPerGift = 5, giftsPerRound = 3;

GameOptions Options(const TemporaryFolder& folder) {
    return {{.dataFolder = folder.Location(), .seed = 11}};
}

void SendGifts(const TemporaryFolder& folder, int count) {
    server::Site site(folder / "server", Files::ContentFolder(), folder / "server/host");
    const std::string device(Text::Trim(Files::Read(folder / "device-id")));
    for (int gift = 0; gift < count; ++gift)
        server::RunCommand(site, {"gift", device, "gold", std::to_string(goldPerGift)});
}

[[noreturn]] void AskForever(const TemporaryFolder& folder) {
    const Game game(Options(folder));
    playtest::Player player;
    player.Play("until open MainMenuDialog");
    for (;;) {
        GiftsManager::ins->CheckGifts();
        player.Play("wait 0.1");
    }
}

// Once the start has settled what waited, and one more ask has been answered, the gold is what was sent.
void Check(const TemporaryFolder& folder, int sent) {
    const Game game(Options(folder));
    playtest::Player player;
    player.Play("until open MainMenuDialog\nwait 0.6");
    GiftsManager::ins->CheckGifts();
    for (int frame = 0; frame < 200 && !(PendingRequests::Waiting().empty() && Settings().Gold.Get() == sent); ++frame)
        player.Play("wait 0.1");
    player.Play("wait 1");
    if (Settings().Gold.Get() != sent || !PendingRequests::Waiting().empty()) {
        throw Error("{} gold for {} sent, with {} asks waiting", Settings().Gold.Get(), sent,
                    PendingRequests::Waiting().size());
    }
}

TEST(KilledGifteeTest, EveryGiftIsPaidOnceWhereverTheGameIsKilled) {
    const int rounds = 8;
    const TemporaryFolder folder;
    std::string said;
    ASSERT_TRUE(RunApart(
        [&] {
            const Game game(Options(folder));
            playtest::Player player;
            player.Play("include tests/play/owner.steps\nset GOLD 0\nwait 0.6");
        },
        said))
        << said;

    RandomSequence random(5);
    int sent = 0;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(RunApart([&] { SendGifts(folder, giftsPerRound); }, said)) << said;
        sent += giftsPerRound * goldPerGift;
        const pid_t asker = StartApart([&] { AskForever(folder); }, "asker");
        usleep(static_cast<useconds_t>(random.Range(0.5f, 2.5f) * 1e6));
        ASSERT_TRUE(KillApart(asker)) << "the asker stopped by itself in round " << round + 1;

        said.clear();
        ASSERT_TRUE(RunApart([&] { Check(folder, sent); }, said)) << "after kill " << round + 1 << ": " << said;
    }
}

} // namespace
} // namespace rz
