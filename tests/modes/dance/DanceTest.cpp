/*
 * Tests the dance window from the first hit to the payment of rewards. Hits gather in a temporary
 * score that a miss multiplies and moves into the final one, and the freestyle and classic modes
 * differ in how a press becomes a hit or a miss. The later tests open the windows that follow a
 * dance, which share the rewards of the selected event, and check payment and the fit of texts.
 */
#include "app/dialogs/IDialogManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/rewards/RewardsDialog.h"
#include "modes/dance/DanceItems.h"
#include "modes/dance/GameplayDanceDialog.h"
#include "modes/dance/WinDialog.h"
#include "modes/events/GameEventsManager.h"
#include "modes/repeat/RepeatorResults.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"
#include "support/ShopsTest.h"

namespace rz {
namespace {

class DanceTest : public ShopsTest {
protected:
    GameplayDanceDialog& Open(DanceControl control) {
        // Set before the window is opened, so that it comes up in the wanted mode.
        GameEventsManager::ins->selectedEvent.danceControll = control;
        Dialogs().Open<GameplayDanceDialog>();
        RunFrames(2);
        return Window<GameplayDanceDialog>();
    }

    // Calls the judgement directly, so neither timing nor markers play a part.
    static void Hits(GameplayDanceDialog& dance, int count) {
        for (int i = 0; i < count; ++i) dance.Hit(100, {});
    }
};

TEST_F(DanceTest, AChainBanksFiveAHitTimesItsMultiplierWhichStopsAtSix) {
    GameplayDanceDialog& dance = Open(DanceControl::SHOW);
    // Nine hits stay at level 1 and bank 9 * 5 = 45. The tenth hit of the next chain brings level
    // 2, which applies to the whole chain: 10 * 5 * 2 = 100. Seventy hits would pass level 6 if it
    // kept rising, but bank 350 * 6.
    Hits(dance, 9);
    dance.Miss();
    EXPECT_EQ(dance.score, 45);
    Hits(dance, 10);
    EXPECT_EQ(dance.multiplerLevel, 2);
    dance.Miss();
    EXPECT_EQ(dance.score, 145);
    EXPECT_EQ(dance.multiplerLevel, 1);
    Hits(dance, 70);
    EXPECT_EQ(dance.multiplerLevel, 6);
    dance.Miss();
    EXPECT_EQ(dance.score, 145 + 350 * 6);
    // Counts hits over all chains, 9 + 10 + 70, and is not reset by a miss.
    EXPECT_EQ(dance.hitsCount, 89);
    // The hits were made without any spawned item, so there is nothing to take a share of and the
    // result has to be 0.
    EXPECT_EQ(dance.CalculateHitPercent(), 0);
}

TEST_F(DanceTest, AFreestyleMoveMeetsAKickWithinAQuarterOfASecondEitherWay) {
    using testing::AllOf, testing::Ge, testing::Le;
    GameplayDanceDialog& dance = Open(DanceControl::SIMPLE);
    // Before the start a move only hops the car.
    dance.PlayerPushButton(DanceMoves::HOP_FRONT);
    // Longer than the quarter second a press can wait, so one that had been taken as early would
    // have shown by now.
    RunSeconds(0.5);
    EXPECT_EQ(dance.score + dance.temporaryScore, 0);
    dance.gameStarted = true;

    dance.SpawnItem();
    RunSeconds(0.1);
    // Late by 0.1 s of the allowed 0.25 s, which leaves 60 percent.
    dance.PlayerPushButton(DanceMoves::HOP_LEFT);
    EXPECT_EQ(dance.temporaryScore, 5);
    // Early: it waits for the kick.
    RunSeconds(0.1);
    dance.PlayerPushButton(DanceMoves::HOP_BACK);
    RunSeconds(0.05);
    // The waiting press is scored as soon as the kick comes, without another push. It was 0.05 s
    // early, which leaves 80 percent.
    dance.SpawnItem();
    EXPECT_EQ(dance.temporaryScore, 10);
    EXPECT_THAT(dance.hitsAccuracy, testing::ElementsAre(AllOf(Ge(59), Le(61)), AllOf(Ge(79), Le(81))));

    // A kick that nothing meets banks the chain, and so does a move with no kick near it.
    RunSeconds(0.3);
    dance.SpawnItem();
    // The kick's quarter second runs out unanswered, so the chain of 10 is banked.
    RunSeconds(0.3);
    EXPECT_EQ(dance.score, 10);
    EXPECT_EQ(dance.temporaryScore, 0);
    dance.SpawnItem();
    dance.PlayerPushButton(DanceMoves::HOP_FULL);
    // The first press has used up the kick. This one waits for another, finds none within its
    // quarter second and becomes the miss that banks 5.
    dance.PlayerPushButton(DanceMoves::HOP_FULL);
    RunSeconds(0.3);
    EXPECT_EQ(dance.score, 15);
    EXPECT_EQ(dance.temporaryScore, 0);
    EXPECT_EQ(dance.hitsCount, 3);
    // Every kick counts here, also the one that nothing met, so it is one more than the hits.
    EXPECT_EQ(dance.spawnedItemsCount, 4);
}

TEST_F(DanceTest, AClassicPressJudgesTheOldestMarkerByItsDistanceFromTheRing) {
    GameplayDanceDialog& dance = Open(DanceControl::CLASSIC);
    dance.gameStarted = true;
    // With no marker on the lane a press has nothing to judge.
    dance.PlayerPushButton(DanceMoves::HOP_FRONT);
    EXPECT_EQ(dance.temporaryScore, 0);

    const auto markers = dance.Object().GetComponentsInChildren<ClassicDanceItem>();
    // Spawns the marker of this move and sets it the given share of a lane from the ring, 0 being
    // right on it. The move must have a marker, as the result of the search is used without a
    // check.
    const auto place = [&](DanceMoves move, float lanes) {
        const auto marker = *std::ranges::find(markers, move, [](const auto& item) { return item->move; });
        marker->Spwan();
        const float rest = marker->GetComponent<Widget>()->LocalRect().Center().x;
        const float lane = std::abs(dance.LaneEnd() - dance.LaneStart());
        // The local position is an offset from where the widget rests, so the resting centre is
        // taken off.
        marker->Object().SetLocalPosition({dance.LaneJudge() - rest + lanes * lane, 0, 0});
        return marker;
    };
    EXPECT_EQ(place(DanceMoves::HOP_FRONT, 0)->GetPersentage(), 100);
    dance.PlayerPushButton(DanceMoves::HOP_FRONT);
    EXPECT_EQ(dance.temporaryScore, 5);
    EXPECT_THAT(dance.hitsAccuracy, testing::ElementsAre(100));
    EXPECT_TRUE(dance.SpawnedButtonsArray.empty());

    // Another move only drops the marker; the chain goes on.
    place(DanceMoves::HOP_BACK, 0.1f);
    dance.PlayerPushButton(DanceMoves::HOP_LEFT);
    EXPECT_EQ(dance.temporaryScore, 5);
    EXPECT_TRUE(dance.SpawnedButtonsArray.empty());

    // Too far from the ring is a miss, which banks the chain.
    EXPECT_LE(place(DanceMoves::HOP_RIGHT, 0.3f)->GetPersentage(), 0);
    dance.PlayerPushButton(DanceMoves::HOP_RIGHT);
    EXPECT_EQ(dance.temporaryScore, 0);
    EXPECT_EQ(dance.score, 5);

    // One that reaches the end of its lane unanswered is a miss too.
    dance.Hit(50, {});
    // Past the ring, so the end of the lane is near enough to be reached within the second.
    place(DanceMoves::HOP_FULL, -0.1f);
    RunSeconds(1);
    EXPECT_EQ(dance.score, 10);
    EXPECT_TRUE(dance.SpawnedButtonsArray.empty());
}

TEST_F(DanceTest, TheRewardsArePaidOnceHoweverTheirWindowCloses) {
    GameEventsManager::ins->selectedEvent.rewards = {{.itemID = CurrencyItemID::MONEY_CURRENCY_ITEM_ID, .amount = 700},
                                                     {.itemID = CurrencyItemID::RESPECT, .amount = 1},
                                                     {.itemID = CurrencyItemID::SPECIAL, .amount = 3}};
    const int money = Wallet().Money();
    const int respect = Settings().Respect.Get();
    Dialogs().Open<RewardsDialog>();
    // Taking the rewards and then closing the window must pay 700 once and not twice.
    Window<RewardsDialog>().GiveRewards();
    Dialogs().Escape();
    RunSeconds(0.7);
    EXPECT_EQ(Wallet().Money(), money + 700);

    Dialogs().Open<RewardsDialog>();
    // Closed without taking them, the rewards are paid all the same.
    Dialogs().CloseAllDialogs();
    RunSeconds(0.7);
    EXPECT_EQ(Wallet().Money(), money + 1400);
    EXPECT_EQ(Settings().Respect.Get(), respect + 2);

    // Opening this window already counts the dance and adds its 45 s to the total, before the
    // reward is taken.
    Dialogs().OpenWith<WinDialog>(DanceResult{120, 50, 80, 45});
    RunFrames(2);
    EXPECT_EQ(Settings().DanceCount.Get(), 1);
    EXPECT_FLOAT_EQ(Settings().FullDanceTime.Get(), 45);
    Window<WinDialog>().GetReward();
    Dialogs().CloseAllDialogs();
    RunSeconds(0.7);
    EXPECT_EQ(Wallet().Money(), money + 2100);
}

TEST_F(DanceTest, TheWindowsFitInEveryLanguage) {
    // No experience, so that no level-up comes over the windows.
    GameEventsManager::ins->selectedEvent.rewards =
        RepeatorRewards({30, 7, 200}, GameBalance{.expForDanceRepeatMove = 0});
    // The two result windows need a result to show; the others open without a parameter.
    const std::pair<const char*, Params> windows[] = {
        {"DanceSelectControlDialog", {}},
        {"SelectMusicCategoryDialog", {}},
        {"MusicPlayerDialog", {}},
        {"SelectMusicManuallyDialog", {}},
        {"MusicFileDialog", {}},
        {"RewardsDialog", {}},
        {"WinDialog", {DanceResult{12345, 88, 92, 129}}},
        {"GameOverRepeatorDialog", {RepeatorResults{30, 7, 200}}},
        {"GameplayDanceDialog", {}},
        {"GameplayRepeatorDialog", {}},
    };
    const auto check = [this](const char* name, const Params& param) {
        Dialogs().Open(name, false, {}, param);
        // Gives the window time to finish opening before its texts are measured.
        RunSeconds(1.6);
        for (const std::string_view code : Translation::Codes) {
            // The language changes while the window is open, so its texts have to follow at once.
            Translation::SetLanguage(code);
            EXPECT_THAT(Ui::TextFaults(), testing::IsEmpty()) << name << " in " << code;
        }
        Dialogs().CloseAllDialogs();
        // Lets the closing finish, so that the last window cannot add faults to the next one.
        RunSeconds(0.6);
    };
    GameEventsManager::ins->selectedEvent.danceControll = DanceControl::CLASSIC;
    for (const auto& [name, param] : windows) check(name, param);
    // The freestyle dance has a panel and a hint of its own.
    GameEventsManager::ins->selectedEvent.danceControll = DanceControl::SIMPLE;
    check("GameplayDanceDialog", {});
}

} // namespace
} // namespace rz
