/*
 * Starts the whole game on a temporary data folder and checks how a launch treats that folder, a
 * damaged preferences store and a second pass through the loading screen. Each test creates its
 * folder before the Game, so the game is destroyed first and its folder still exists while it
 * shuts down. Playtest scripts drive the dialogs, and the services are then read or raised
 * directly.
 */
#include "app/Game.h"
#include "app/bundles/BundlesBootstraper.h"
#include "app/dialogs/IDialogManager.h"
#include "platform/preferences/Preferences.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace rz {

using LaunchTest = LoggingTest;

TEST_F(LaunchTest, ADataFolderServesOneGameAtATime) {
    const TemporaryFolder folder;
    const GameOptions options{{.dataFolder = folder / "new"}};
    {
        const Game first(options);
        EXPECT_THAT(FailureOf([&] { Game{options}; }), testing::HasSubstr("already running on the folder"));
    }
    // The inner scope has destroyed the first game, which released the folder, so the same options
    // work again.
    EXPECT_NO_THROW(Game{options});
}

TEST_F(LaunchTest, ThePlayerIsToldOfADamagedStoreAndOfAFailedWrite) {
    const TemporaryFolder folder;
    Files::Write(folder / Preferences::FileName, std::string(500, '?'));
    const Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    player.Play(R"(until text "Your saved progress was damaged"
                   tap SuccesOrErrorDialog.Close
                   tap SequrityTermsDialog.Accept
                   expect pref MONEY == 38000)");
    Service<Preferences>().writeFailed.Raise();
    player.Play(R"(until text "Your progress could not be saved")");
}

TEST_F(LaunchTest, ASecondPassThroughTheLoadingScreenRenewsTheServicesAndGivesNothingAgain) {
    const TemporaryFolder folder;
    const Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    player.Play("tap SequrityTermsDialog.Accept\nset GOLD 12");
    // Kept only to compare addresses after the reload; it is never dereferenced, since the
    // services are renewed by then.
    const IDialogManager* first = &Dialogs();
    Dialogs().CloseAllDialogs();
    BundlesBootstraper::ins->DownloadingCompleted();
    player.Play("until scene LoadingScreen\nuntil scene Garage\nwait 1.2\nexpect pref GOLD == 12");
    EXPECT_NE(&Dialogs(), first);
    EXPECT_FALSE(Dialogs().OpenedDialogs().empty());
}

} // namespace rz
