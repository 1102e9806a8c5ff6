/*
 * Plays the game by script from a new player's first garage until level 12, and reports the
 * minutes of game time that each of three levels took. Short scripts, each for one stretch of the
 * way, are strung together by one function for a duel and one for a dance. Both begin and end in
 * the garage, so they can follow each other in any order. What a script can't know beforehand,
 * such as whether a duel is finished, is asked through Holds, and the code branches on the answer.
 */
#include "Bench.h"
#include "app/Game.h"
#include "app/GameManager.h"
#include "app/dialogs/IDialogManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/dance/DanceItems.h"
#include "modes/dance/GameplayDanceDialog.h"
#include "platform/scene/Time.h"
#include "playtest/Condition.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// A player's time between taps, to read and reach; loads add their own.
constexpr std::string_view toBet = R"(wait 3
                                      tap GarageSelectCarDialog.GoToMap
                                      wait 2
                                      tap SelectEventDialog.PlayHopping
                                      wait 2
                                      tap MapDialogLocationItem.PlayLocation#1
                                      until not open MapDialog
                                      wait 2
                                      slide HoppingBetDialog.betSlider 1000
                                      wait 2
                                      tap HoppingBetDialog.PlayHopping
                                      until open GameplayHoppingDialog
                                      wait 2)";
// Ends only once the stage is Running, so that the hops played next aren't spent before the round
// has begun.
constexpr std::string_view roundStart = R"(wait 3
                                           tap GameplayHoppingDialog.RoundSetup
                                           until value GameplayHoppingDialog.stage == Running)";
// One hop waits for the distance to rise above 0.43 and then to fall below 0.27. The gap between
// the two limits makes a single landing count once, since the next hop needs a new rise first.
constexpr std::string_view goodHop = R"(until value CarManager.PlayerCarController.Distance > 0.43 within 3
                                        until value CarManager.PlayerCarController.Distance < 0.27 within 3
                                        hold button:Y 0.08)";
// Waits for Running to end, not for a certain stage to come, because either another round or
// Finished may follow.
constexpr std::string_view roundEnd = "until value GameplayHoppingDialog.stage != Running";
constexpr std::string_view leaveDuel = R"(wait 3
                                          tap GameplayHoppingDialog.GoToGarage
                                          until open GarageSelectCarDialog
                                          wait 2)";
// Stops at the choice of controls, where Dance taps a different button for each kind.
constexpr std::string_view toDance = R"(wait 3
                                        tap GarageSelectCarDialog.GoToMap
                                        wait 2
                                        tap SelectEventDialog.PlayDance
                                        wait 2
                                        tap MapDialogLocationItem.PlayLocation#1
                                        until open DanceSelectControlDialog
                                        wait 2)";
constexpr std::string_view toTrack = R"(until open SelectMusicCategoryDialog
                                        wait 2
                                        tap SelectMusicCategoryDialog.SelectGameMusic
                                        until open MusicPlayerDialog
                                        wait 2)";
// Begins by waiting for the chosen track to play. The dance itself then has a limit of 60 to open.
constexpr std::string_view startDance = R"(until value MusicManager.isPaused == false
                                           wait 3
                                           tap MusicPlayerDialog.PlayDance
                                           until open GameplayDanceDialog within 60
                                           wait 3
                                           tap GameplayDanceDialog.StartDance)";
constexpr std::string_view leaveDance = R"(wait 4
                                           tap WinDialog.GoToGarage
                                           until open GarageSelectCarDialog
                                           wait 2)";
// Indexed by the number of a marker's move, so the order must follow that enumeration: 1 presses W
// and 5 presses E. A move above 5 would read past the end.
constexpr std::string_view classicKeys[] = {"", "W", "S", "D", "A", "E"};
// Must ascend, because the check in Pace stops at the first level not yet reached.
constexpr int levels[] = {2, 5, 12};

// Asks a condition once, where an until line in a script would wait for it. The text must give at
// least one line, as the first is taken unchecked.
bool Holds(std::string_view condition) {
    const playtest::Script line = playtest::ParseScript(condition, "pace");
    playtest::Words words(line.front());
    return playtest::ParseCondition(words)().holds;
}

// The windows that a level brings, opened over whatever the player was doing.
void TakeGifts(playtest::Player& player) {
    // Looks again after each closed window, since one may uncover or bring another: a level-up
    // followed by a gift takes two passes, and the third returns. The limit of eight ends the loop
    // even if a window stays open.
    for (int window = 0; window < 8; ++window) {
        if (Holds("open LevelUpDialog")) {
            player.Play("wait 3\ntap LevelUpDialog.Close\nwait 1");
        } else if (Holds("open SelectGiftDialog")) {
            player.Play("wait 2\ntap GiftCardAnimation#2\nwait 3\ntap SelectGiftDialog.closeButton\nwait 1");
        } else if (Holds("open RateUsDialog")) {
            player.Play("wait 2\ntap RateUsDialog.Close\nwait 1");
        } else if (Holds("open MessageDialog")) {
            player.Play("wait 3\ntap MessageDialog.Close\nwait 1");
        } else {
            return;
        }
    }
}

// A duel with a stake of 1000, won by hopping as the tires land, or lost by not hopping at all.
void Duel(playtest::Player& player, bool toWin) {
    player.Play(toBet);
    // The number of rounds isn't fixed here; the stage is asked after each one.
    while (!Holds("value GameplayHoppingDialog.stage == Finished")) {
        player.Play(roundStart);
        if (toWin) {
            player.Play("tap button:Y");
            for (int hop = 0; hop < 10; ++hop) player.Play(goodHop);
        }
        player.Play(roundEnd);
    }
    // The windows of a new level could cover the button that leaves, so they are cleared before it
    // is tapped, and again in the garage.
    TakeGifts(player);
    player.Play(leaveDuel);
    TakeGifts(player);
}

// The whole of a built-in track. The classic one presses two markers in three, each near the ring; the freestyle one
// hops every 0.8 s, wherever the kicks fall.
void Dance(playtest::Player& player, bool classic, int track) {
    player.Play(toDance);
    player.Play(classic ? "tap DanceSelectControlDialog.SelectClassicDance"
                        : "tap DanceSelectControlDialog.SelectSimpleMode");
    player.Play(toTrack);
    player.Play(fmt::format("tap MusicPlayerListElement.Click#{}", track));
    player.Play(startDance);
    // The counter goes up on every pass, including those that only run a frame while no marker is
    // out.
    for (int marker = 0; !Holds("open WinDialog"); ++marker) {
        if (!classic) {
            player.Play("key E\nwait 0.8");
            continue;
        }
        const auto dance = Dialogs().GetOpenedDialog<GameplayDanceDialog>();
        if (!dance || dance->SpawnedButtonsArray.empty()) {
            player.RunFrame();
            continue;
        }
        // Held by reference across frames, so that it can be compared later with whatever is then
        // at the front. It is let run to 60 percent before a key is pressed, unless it stops being
        // busy earlier.
        const Ref<ClassicDanceItem> oldest = dance->SpawnedButtonsArray.front();
        while (oldest->isBusy && oldest->GetPersentage() < 60) player.RunFrame();
        // Passes 0, 1, 3 and 4 press, while 2 and 5 let the marker go by. Being busy is checked
        // again because the wait above also ends when the marker is done. Either way the loop
        // below waits until it has left the front, so that no marker is handled twice in a row.
        if (marker % 3 != 2 && oldest->isBusy) {
            player.Play(fmt::format("key {}", classicKeys[static_cast<int>(oldest->move)]));
        }
        while (!dance->SpawnedButtonsArray.empty() && dance->SpawnedButtonsArray.front() == oldest) player.RunFrame();
    }
    TakeGifts(player);
    player.Play(leaveDance);
    TakeGifts(player);
}

// A new player who duels and dances at the first place: a won duel, a lost one and a dance, over and over, with the
// dances taking the four tracks and both kinds in turn. Minutes of game time, to the first moment of each level.
void Pace() {
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]"
                   set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\",\"tuning\":{}}"
                   until open SequrityTermsDialog
                   tap SequrityTermsDialog.Accept
                   until open MainMenuDialog
                   wait 2
                   tap MainMenuDialog.OpenGarage
                   until open GarageSelectCarDialog)");
    // Taken once the garage is open, so the terms and the main menu aren't counted.
    const double start = Time::UnscaledNow();
    size_t next = 0;
    // Goes on from the last level reported, so each is reported once, and two levels gained in one
    // duel are both reported by the same call. It is called only between whole duels and dances,
    // so a time includes the rest of the one that brought the level.
    const auto reached = [&] {
        for (; next < std::size(levels) && GameManager::ins->GetCurrentLevel() >= levels[next]; ++next) {
            Report(fmt::format("pace-minutes-to-level-{}", levels[next]), (Time::UnscaledNow() - start) / 60, "min");
        }
        return next == std::size(levels);
    };
    for (int cycle = 0; !reached(); ++cycle) {
        Duel(player, true);
        if (reached()) break;
        Duel(player, false);
        if (reached()) break;
        // Cycles 0 to 3 give classic on track 1, freestyle on 2, classic on 3 and freestyle on 4,
        // and cycle 4 starts over. The classic kind thus gets the odd tracks and the freestyle one
        // the even.
        Dance(player, cycle % 2 == 0, cycle % 4 + 1);
    }
    Report("pace-experience-per-minute", Settings().Experience.Get() / ((Time::UnscaledNow() - start) / 60), "");
}

const Benchmark pace("pace", Pace);

} // namespace
} // namespace rz::bench
