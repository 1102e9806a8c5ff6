/*
 * Feeds a virtual gamepad into an action map and checks how chords, axis values and stored
 * bindings are resolved.
 */
#include "platform/input/ActionMap.h"
#include "platform/input/Gamepad.h"
#include "platform/preferences/Preferences.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class ActionMapTest : public EngineTest {
protected:
    ActionMapTest() {
        map.bindings = {{"Steer", "leftx-", -1}, {"Steer", "leftx+"}, {"Hop", "a"}, {"Lift", "leftshoulder a"}};
        Gamepad::PlugVirtual(true);
    }

    // The map is updated by hand after the frame, so each call is one step for Held and Released.
    void Set(std::string_view control, float value) {
        Gamepad::SetVirtual(control, value);
        RunFrames(1);
        map.Update();
    }

    ActionMap map;
};

TEST_F(ActionMapTest, AShoulderButtonChangesOnlyTheControlsThatHaveAChordWithIt) {
    Set("leftx-", 1);
    Set("leftshoulder", 1);
    Set("a", 1);
    EXPECT_FLOAT_EQ(map.Value("Steer"), -1);
    EXPECT_TRUE(map.Held("Lift"));
    EXPECT_FALSE(map.Held("Hop"));
    Set("a", 0);
    EXPECT_TRUE(map.Released("Lift"));
    // A deflection of 0.1 counts as none, and this further update ends Lift's release.
    Set("leftx-", 0.1f);
    EXPECT_EQ(map.Value("Steer"), 0);
    EXPECT_FALSE(map.Released("Lift"));
}

TEST_F(ActionMapTest, StoredBindingsComeBackAndDamagedOnesArePassedOver) {
    // Copied before the change, so what it shows later comes from storage. Binding 0 takes "a"
    // from binding 2, which gets "leftx-" in exchange.
    ActionMap next = map;
    map.Rebind(0, "a");
    map.SaveBindings();
    next.LoadBindings();
    EXPECT_EQ(next.ChordOf(0), "a");
    EXPECT_EQ(next.ChordOf(2), "leftx-");

    // Each damaged text must bring back the default "a", not keep the "leftx-" loaded before.
    for (const char* stored : {"{", "[1]", R"({"Hop":"turbo"})", R"({"Hop":"x y"})", R"({"Hop":"leftshoulder"})"}) {
        Service<Preferences>().Set("GAMEPAD_BINDINGS", std::string(stored));
        next.LoadBindings();
        EXPECT_EQ(next.ChordOf(2), "a") << stored;
    }
}

} // namespace

} // namespace rz
