/*
 * Drives the dialog manager, the navigation and real window templates through a running test game.
 * Windows are opened in code, while taps, keys and waits mostly go through playtest scripts. The
 * tests then compare the list of opened windows, the callbacks and the objects left in the scene,
 * because a window leaves the list before its object is destroyed.
 */
#include "app/MainBootstrapper.h"
#include "app/UIManager.h"
#include "app/menu/CreditsDialog.h"
#include "app/menu/TopPanelDialog.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/messages/AreYouSureDialogTriple.h"
#include "app/messages/MessageDialog.h"
#include "app/navigation/INavigationManager.h"
#include "app/navigation/LoadingView.h"
#include "platform/assets/Resources.h"
#include "platform/net/Reachability.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Ui.h"
#include "playtest/Player.h"
#include "support/GameTest.h"

namespace rz {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public GameTest {
protected:
    // Reachability is set through a static call and could outlast the test, so the network is
    // switched back on here even if an assertion ended the test early.
    ~DialogsTest() override { Reachability::Set(true); }

    static std::vector<std::string> Opened() {
        std::vector<std::string> names;
        for (const auto& entry : Dialogs().OpenedDialogs()) names.push_back(entry.className);
        return names;
    }

    // An empty pop-up stands in for a window that needs the rest of the game.
    void StandIn(const std::string& className) {
        AddResource("Prefabs/Dialogs/" + className + ".xml", R"(<CanvasGroup component="CreditsDialog"/>)");
    }

    static void Play(std::string_view lines) { playtest::Player().Play(lines); }
};

TEST_F(DialogsTest, EveryTemplateBuildsWithItsOwnClassAndCanBeOpened) {
    for (const std::string& address : Resources::List("Prefabs/Dialogs")) {
        // Templates in subfolders are passed over; those directly in the folder must be windows.
        if (Path(address).parent_path() != "Prefabs/Dialogs") continue;
        const std::string name = Path(address).stem();
        const auto dialog = Template::Load(address)->InstantiateAsleep().GetComponent<BaseDialog>();
        ASSERT_TRUE(dialog) << address;
        // Windows are opened by name, so the file's stem, the class of its component and an entry
        // in DialogNames have to agree.
        EXPECT_EQ(Reflect(*dialog).type->Name(), name);
        EXPECT_THAT(MainBootstrapper::DialogNames(), testing::Contains(name));
    }
    EXPECT_EQ(FailureOf([] { Dialogs().Open("CheckGameVersionDialog", false, {}, {}); }), "Resource not available.");
}

TEST_F(DialogsTest, TheShellsWindowsFitInEveryLanguage) {
    // A ten-digit sum makes for a long money text, which is harder to fit.
    Settings().Money.Set(2'000'000'000);
    const std::pair<const char*, Params> windows[] = {
        {"SequrityTermsDialog", {}},
        {"MainMenuDialog", {}},
        {"SettingsDialog", {}},
        {"SelectLanguageDialog", {}},
        {"CreditsDialog", {}},
        {"NoInternetConnectionDialog", {}},
        {"NotEnoughDialog", {"GOLD_CURRENCY_ITEM_ID"}},
        {"OldVersionDialog", {"3.4.0"}},
        {"AreYouSureDialogTriple", {"Are you sure you want to load this save?"}},
        {"TuningDialog", {}},
    };
    StandIn("TuningDialog");
    for (const auto& [name, param] : windows) {
        Dialogs().Open(name, false, {}, param);
        RunSeconds(0.6);
        for (const std::string_view code : Translation::Codes) {
            // The language changes while the window is open, so its texts have to follow without
            // reopening it.
            Translation::SetLanguage(code);
            EXPECT_THAT(Ui::TextFaults(), IsEmpty()) << name << " in " << code;
        }
        Dialogs().CloseAllDialogs();
    }
}

TEST_F(DialogsTest, AWindowOpensOnceAndClosesOnce) {
    std::string calls;
    Dialogs().Open<MessageDialog>(false, [&] { calls += Opened().empty() ? "closed" : "still listed"; }, {"First"});
    // A window of this class is already open, so this call shows nothing and its callback never
    // runs.
    Dialogs().Open<MessageDialog>(false, [&] { calls += "second"; }, {"Second"});
    Reachability::Set(false);
    // Opened with true while the network is off: neither the window nor its callback may come.
    Dialogs().Open<CreditsDialog>(true, [&] { calls += "offline"; });
    Play("until text \"First\"\nexpect not text \"Second\"");

    const Ref<MessageDialog> first = Dialogs().GetOpenedDialog<MessageDialog>();
    // The callback runs when the list is already empty, hence "closed" and not "still listed".
    first->Close();
    Dialogs().Open<MessageDialog>();
    // Closing the old window again must neither repeat its callback nor take the new window of the
    // same class out of the list.
    first->Close();
    EXPECT_EQ(calls, "closed");
    EXPECT_THAT(Opened(), ElementsAre("MessageDialog"));
    // The closed object still lives after 0.45 seconds and is gone by 0.55.
    RunSeconds(0.45);
    EXPECT_TRUE(first);
    RunSeconds(0.1);
    EXPECT_FALSE(first);
}

TEST_F(DialogsTest, TheBackKeyTakesTheNewestPopUpAndThenTheOldestWindow) {
    for (const char* name : {"SelectLanguageDialog", "MessageDialog", "CreditsDialog", "NotEnoughDialog"}) {
        Dialogs().Open(name, false, {}, {});
    }
    Dialogs().Close<MessageDialog>();
    // Closing and reopening makes MessageDialog the newest pop-up. Escape takes it, then
    // CreditsDialog, although NotEnoughDialog was opened later, since that is no pop-up. The two
    // windows follow with the oldest first: SelectLanguageDialog, then NotEnoughDialog.
    Dialogs().Open<MessageDialog>();
    for (const char* expected : {"MessageDialog", "CreditsDialog", "SelectLanguageDialog", "NotEnoughDialog"}) {
        const size_t before = Opened().size();
        Play("key Escape");
        EXPECT_FALSE(Dialogs().DialogIsOpened(expected)) << expected;
        EXPECT_EQ(Opened().size(), before - 1);
    }
}

TEST_F(DialogsTest, ADestroyedWindowIsPassedOverAndReplaced) {
    Dialogs().Open<MessageDialog>();
    Dialogs().Open<CreditsDialog>();
    // Destroyed without Close, so its entry stays in the list with no object behind it.
    Destroy(Dialogs().GetOpenedDialog<CreditsDialog>()->Object());
    RunFrames(1);
    Dialogs().Escape();
    // Escape skipped the dead entry and closed MessageDialog; the dead entry is what remains, and
    // opening CreditsDialog again replaces it instead of adding a second.
    EXPECT_THAT(Opened(), ElementsAre("CreditsDialog"));
    Dialogs().Open<CreditsDialog>();
    EXPECT_TRUE(Dialogs().GetOpenedDialog<CreditsDialog>());
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(DialogsTest, TheTopPanelLiesBehindTheWindowsThatNeedIt) {
    StandIn("TuningDialog");
    Settings().Experience.Set(50000);
    Dialogs().Open("TuningDialog", false, {}, {});
    EXPECT_THAT(Opened(), ElementsAre("TuningDialog", "TopPanelDialog"));
    // The first sibling is drawn before the others, so the panel lies behind them.
    EXPECT_EQ(Dialogs().GetOpenedDialog<TopPanelDialog>()->Object().SiblingIndex(), 0);
    Play(R"(until text "LEVEL 3"
            expect value TopPanelDialog._gold == "   0"
            expect value TopPanelDialog._money == "  5 000"
            expect value TopPanelDialog._expSlider.value > 0.5
            expect value TopPanelDialog._expSlider.value < 0.51
            expect value TopPanelDialog.settingsButtonCanvasGroup.alpha < 0.5)");

    Settings().Gold.Set(1234567);
    // The new sum is written to the settings directly, so the panel is told to read it again.
    UIManager::ins->Changed();
    Play("expect text \"1 234 567\"\nkey Escape");
    // One key press empties the list: the panel goes along with the window that needed it.
    EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(DialogsTest, AQuestionIsAnsweredInAPausedGame) {
    // With the time scale at zero, the taps and the closing below work only if they do not depend
    // on scaled time.
    Time::SetScale(0);
    int answers = 0;
    Dialogs().OpenWith<AreYouSureDialogTriple>("Really?", [&] { ++answers; });
    // The question wants three taps: after two it still asks for one more and has not answered.
    Play("repeat 2\ntap AreYouSureDialogTriple.Ok\nend\nexpect text \"Click 1 times\"");
    EXPECT_EQ(answers, 0);
    Play("tap AreYouSureDialogTriple.Ok\nwait 0.6");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Dialogs().DialogsParent()->ChildCount(), 0);

    // 93630 seconds are one day, two hours and thirty seconds; the seconds are left out of the
    // text.
    UIManager::ins->ShowErrorMessageWithTime(86400 + 2 * 3600 + 30, "Wait");
    Play(R"(expect value SuccesOrErrorDialog._text == "Wait 1 Days 2 Hours ")");
}

TEST_F(DialogsTest, TheBackKeyIsBlockedForAsLongAsOneLoadingViewLives) {
    AddResource("Bundles/Scenes/Yard.xml", "<Scene/>");
    Dialogs().Open<CreditsDialog>();
    Dialogs().Open<LoadingView>();
    Navigation().To("Yard").WithParam("SelectLastCar", true).GoBundledScene();
    // Parameters belong to a journey before it starts; a late one is refused, and the value true
    // set earlier is still there on arrival.
    EXPECT_THROW(Navigation().WithParam("SelectLastCar", false), Error);
    // The scene has arrived, but the loading view that the test opened is still there, so Escape
    // does not reach CreditsDialog.
    Play("until scene Yard\nkey Escape\nexpect open CreditsDialog");
    EXPECT_EQ(Navigation().GetParam<bool>("SelectLastCar"), true);

    Dialogs().Close<LoadingView>();
    Navigation().To("Yard").GoBundledScene();
    // The earlier view was closed just before, yet the new journey must have an open one.
    EXPECT_FALSE(LoadingView::ins->IsClosed());
    Play("wait 0.1\nkey Escape\nexpect not open CreditsDialog");
}

TEST_F(DialogsTest, ASceneThatFailsToLoadLeavesAWayOn) {
    StandIn("GarageSelectCarDialog");
    // An element that cannot be built makes the garage fail as well, so the way out of the first
    // failure meets a second.
    AddResource("Bundles/Scenes/Garage.xml", "<Scene><Nonsense/></Scene>");
    Navigation().To("Atlantis").GoBundledScene();
    Play(R"(allow "failure.Error"
            until text "This place could not be loaded."
            key Escape
            until text "The garage could not be loaded.")");

    // With the scene mended, the OK button of the second message must lead into the garage and not
    // out of the game.
    AddResource("Bundles/Scenes/Garage.xml", "<Scene/>");
    Play("tap AreYouSureDialog.Ok\nuntil scene Garage\nexpect not quit");
    // Two failed loads must not leave the input blocked.
    EXPECT_FALSE(MainBootstrapper::blockAllInput());
}

} // namespace rz
