/*
 * Plays the free ride in the whole game, from the first window to the place and back, and checks
 * what depends on physics, loading and lifetime. The fixture taps its way to the choice of a
 * place; each ride test goes on from there with scripted input and reads the car's body or the
 * open windows. The graphics test at the end starts a game of its own without that path.
 */
#include "app/Game.h"
#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "modes/events/FreerideScenesDialog.h"
#include "modes/events/GameEventsManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Quality.h"
#include "platform/scene/Census.h"
#include "platform/translation/Translation.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

// The whole game, for what a player cannot bring about at will.
class RideTest : public LoggingTest {
protected:
    // Stores one car before the first tap, so that the garage has something to ride with. It ends
    // with FreerideScenesDialog open, which the tests rely on.
    RideTest() {
        player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]"
                       set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\",\"tuning\":{}}"
                       tap SequrityTermsDialog.Accept
                       tap MainMenuDialog.OpenGarage
                       tap GarageSelectCarDialog.GoToMap
                       tap SelectEventDialog.PlayFreeRideSingleplayer)");
    }

    void RideInTheHangar() {
        // The last second lets the car come to rest before its position or lean is read.
        player.Play("tap FreerideScenesDialog.Selectlocation(Hangar)\nuntil open GameplayControlDialog\nwait 1");
    }

    // Valid only once a place has loaded and its car is spawned.
    static RigidBody& Body() { return *CarManager::ins->lastSpawnedCar->carRigidbody; }
    // Where the roof leans: +X to the car's right, +Y to its front.
    static Vector2 Lean() {
        // This is the world's up as the car sees it, which tips the opposite way to the roof. If
        // the roof leans right, sky.x is about -0.1 and the result +0.1.
        const Vector3 sky = Body().Object().DirectionToLocal(Axis::Up);
        return {-sky.x, -sky.z};
    }

    // Members are destroyed from the last to the first, so the folder has to stand before the game
    // that keeps its data there.
    TemporaryFolder folder;
    Game game{{{.dataFolder = folder.Location()}}};
    playtest::Player player;
};

TEST_F(RideTest, AFlippedCarIsResetAndOneThatLeavesTheWorldComesBack) {
    RideInTheHangar();
    EXPECT_EQ(GameEventsManager::ins->locationsdata[0].locationID, "Lane");
    const Vector3 start = Body().Position();
    // Upside down and 2 above the start. The car must still lie on its roof after two seconds,
    // which shows that the reset comes from the button.
    Body().Teleport(start + Axis::Up * 2.0f, Euler(0, 0, 180));
    player.Play(R"(wait 2
                   expect value CarManager.lastSpawnedCar.up.y < -0.8
                   tap button:Return
                   wait 2
                   expect value CarManager.lastSpawnedCar.up.y > 0.98)");

    // Far outside the place there is no ground. The pause must hold the car in the air; once
    // resumed it falls and has to be put back near its start.
    Body().Teleport({5000, 0, 0}, {});
    player.Play("key Escape\nwait 1");
    EXPECT_GT(Body().Position().y, -0.1f) << "it fell during the pause";
    player.Play("tap GameplayPauseDialog.Resume\nwait 4");
    EXPECT_LT(glm::distance(Body().Position(), start), 1);
}

TEST_F(RideTest, EachHydraulicSwitchRaisesTheCornerAtWhichItIsDrawn) {
    RideInTheHangar();
    const auto expectRaised = [](Vector2 corner, Vector2 leanBefore) {
        // Raising a corner tips the roof away from it. For the front left corner (-1, 1) the lean
        // grows in x and shrinks in y, so the difference is (-, +) and the product positive in
        // both.
        const Vector2 rise = (leanBefore - Lean()) * corner;
        // A zero means that the button is drawn level with the middle on this axis, so nothing is
        // asked of it.
        if (corner.x != 0) EXPECT_GT(rise.x, 0.003f);
        if (corner.y != 0) EXPECT_GT(rise.y, 0.003f);
    };
    const auto cornerOf = [this](const std::string& target, Vector2 middle) {
        // Screen y grows downwards while the lean counts the front as positive, hence the -1.
        return glm::sign(player.Reach(target).ScreenRect().Center() - middle) * Vector2(1, -1);
    };
    for (const auto& [panel, seconds, buttons] :
         {std::tuple("ShowLifting", 1.0, std::array{"Keypad6", "Keypad4", "Keypad5", "Keypad8"}),
          std::tuple("ShowJumping", 0.2, std::array{"K", "O", "Z", "X"})}) {
        player.Play(fmt::format("tap ControlsPanel.{}", panel));
        Vector2 middle;
        for (const std::string name : buttons) middle += player.Reach("button:" + name).ScreenRect().Center() / 4.0f;
        for (const std::string name : buttons) {
            SCOPED_TRACE(name);
            // Read afresh for each button, since the car need not return to exactly the same
            // stance.
            const Vector2 before = Lean();
            player.Play(fmt::format("hold button:{} {}", name, seconds));
            expectRaised(cornerOf("button:" + name, middle), before);
            player.Play("key Z 1\nwait 1.5");
        }
    }
}

TEST_F(RideTest, TheRidesWindowsFitInEveryLanguage) {
    const auto expectFit = [this](std::string_view lines) {
        player.Play(fmt::format("{}\nwait 0.6", lines));
        // English comes last, so that the next script starts in it again.
        for (const char* language : {"ru", "es", "de", "ar", "fr", "uk", "en"}) {
            Translation::SetLanguage(language);
            // The failure is caught as text, so one language that does not fit does not hide the
            // others.
            EXPECT_EQ(FailureOf([&] { player.Play("wait 0.02\nexpect fits"); }), "(nothing was thrown)")
                << language << " after " << lines;
        }
    };
    expectFit("");
    expectFit("tap FreerideScenesDialog.Selectlocation(City)\ntap ControlsPanel.ShowJumping");
    expectFit("key Escape");
    expectFit("tap GameplayPauseDialog.EnableCinematicCamera");
    expectFit("tap GameplayControlDialog.EnablePhotoCamPanel");
    for (const char* window : {"SelectEventDialog", "MapDialog", "ControlSettingsDialog", "GraphicsSettingsDialog",
                               "MoveButtonsDialog", "KeyMappingDialog"}) {
        // The windows are opened by name with all others closed, so each is judged alone.
        Dialogs().CloseAllDialogs();
        Dialogs().Open(window, false, {}, {});
        expectFit(fmt::format("expect open {}", window));
    }
}

TEST_F(RideTest, APlaceThatCannotBeLoadedLeadsBackToTheGarage) {
    player.Allow("Nowhere");
    Dialogs().GetOpenedDialog<FreerideScenesDialog>()->Selectlocation("Nowhere");
    // The last tap shows that the garage can be used again and is not merely loaded.
    player.Play(R"(until text "This place could not be loaded."
                   tap SuccesOrErrorDialog.Close
                   until scene Garage
                   tap GarageSelectCarDialog.GoToMap)");
}

TEST_F(RideTest, RoundTripsToTheCityLeaveNoObjectsBehind) {
    const auto trip = [&] {
        player.Play(R"(tap FreerideScenesDialog.Selectlocation(City)
                       until open GameplayControlDialog
                       wait 1
                       tap GameplayControlDialog.Pause
                       tap GameplayPauseDialog.GoToGarage
                       until open GarageSelectCarDialog
                       wait 1)");
        // Counted in the garage a second after the return, when the city should be gone. The trip
        // then goes on to the choice of places, where the next one starts.
        const std::pair alive{Census::SceneObjects(), Census::Components()};
        player.Play("tap GarageSelectCarDialog.GoToMap\ntap SelectEventDialog.PlayFreeRideSingleplayer");
        return alive;
    };
    // The first trips may fill pools and caches.
    trip();
    const auto settled = trip();
    // The counts must be equal, not close: one object left per trip already fails at the third.
    for (int trips = 3; trips <= 6; ++trips) EXPECT_EQ(trip(), settled) << "after trip " << trips;
}

using GraphicsTest = LoggingTest;

TEST_F(GraphicsTest, TheStoredAntiAliasingHoldsFromTheStart) {
    const TemporaryFolder folder;
    const Game game({{.dataFolder = folder.Location()}});
    // The stored number is a choice and not the sample count: 2 has to give 4 samples.
    playtest::Player().Play("set QUALITY_ANTIALIASING 2\nuntil scene Garage");
    EXPECT_EQ(Service<Quality>().samples, 4);
}

} // namespace

} // namespace rz
