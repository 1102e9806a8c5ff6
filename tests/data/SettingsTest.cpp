/*
 * Checks how the game's settings are kept as raw keys in the platform preferences. The tests write
 * through the typed settings and read the raw key back, or plant a raw value and read it through
 * the typed side, which pins both the stored form and the defaults. The rest covers garage IDs
 * that must be refused and how the locator keeps or replaces a registered manager.
 */
#include "app/locators/ManagerLocator.h"
#include "car/records/CarData.h"
#include "data/settings/SettingsManager.h"
#include "data/settings/UserAchievement.h"
#include "modes/controls/UIButtonSizeAndPos.h"
#include "modes/hopping/LastHoppingData.h"
#include "platform/preferences/Preferences.h"
#include "support/GameTest.h"

namespace rz {

class SettingsTest : public GameTest {
protected:
    Preferences& stored = Service<Preferences>();
};

TEST_F(SettingsTest, OnlyAStoreOfAnOlderBuildIsWiped) {
    // A number and its text count alike, so 22 and "22" both keep the store. The newer 23 is kept
    // and not lowered to 22, while 21 loses GOLD and has its version rewritten as 22.
    const std::pair<Preferences::Value, bool> cases[] = {{22, true}, {23, true}, {"22", true}, {21, false}};
    for (const auto& [version, kept] : cases) {
        stored.Set("GOLD", 5);
        stored.Set("version", version);
        // Building the manager is what checks the version, so it has to come after the two raw
        // writes.
        const SettingsManager store;
        EXPECT_EQ(stored.HasKey("GOLD"), kept);
        EXPECT_EQ(stored.Find("version"), kept ? version : Preferences::Value(22));
    }
}

TEST_F(SettingsTest, EachTypeHasItsStoredForm) {
    Settings().sfx.Set(false);
    Settings().LastLocalSync.Set({123, DateTime::Kind::Utc});
    Settings().myKickReason.Set("");
    Settings().LastHopping.Clear();
    Settings().SetUIButtonPos(ZantrelGameUIButtons::STEERING_WHEEL, {{1, 2}, {3, 4}});
    // A value without a name puts its number into the key, here 99.
    Settings().SetUIButtonPos(static_cast<ZantrelGameUIButtons>(99), {});
    Settings().SetProgressAchievement("Hops", 0.5f);
    Settings().ClaimAchievement("Hops");
    // The empty name and the repeated one add nothing, which leaves a list of one.
    for (const char* player : {"Player1", "", "Player1"}) Settings().AddRecentlyPlayedWithUser(player);

    EXPECT_EQ(stored.Find("SFX"), Preferences::Value(0.0f));
    // The kind is packed above the ticks: Utc adds 2 to the power of 62, which is
    // 4611686018427387904, and the 123 ticks come on top.
    EXPECT_EQ(stored.GetString("LAST_LOCAL_SYNC"), "4611686018427388027");
    EXPECT_EQ(Settings().LastLocalSync.Get().ticks, 123);
    EXPECT_EQ(Settings().myKickReason.Get(), "");
    EXPECT_EQ(stored.GetString("LAST_HOPPING"), "null");
    EXPECT_EQ(Settings().LastHopping.Get(), LastHoppingData());
    EXPECT_EQ(stored.GetString("UI_BUTTON_POS_STEERING_WHEEL"),
              R"({"pos":{"x":1.0,"y":2.0},"size":{"x":3.0,"y":4.0}})");
    EXPECT_TRUE(stored.HasKey("UI_BUTTON_POS_99"));
    EXPECT_EQ(stored.GetString("ACHIEVEMENT_Hops"), R"({"progress":0.5,"claimed":true})");
    EXPECT_EQ(stored.GetString("RECENTLY_PLAYED_WITH"), R"(["Player1"])");
}

TEST_F(SettingsTest, ABadValueReadsAsTheDefaultAndStaysAsItIs) {
    stored.Set("MONEY", "plenty");
    stored.Set("LAST_LAUNCH_TIME", "yesterday");
    stored.Set("LAST_HOPPING", R"({"CarID":"Coupe","HoppingSeconds1":7})");
    // Empties the log, so that the three entries counted below belong to the three bad reads.
    TakeLog();

    EXPECT_EQ(Settings().Money.Get(), 5000);
    EXPECT_EQ(Settings().LastLaunchTime.Get(), Calendar::Now());
    EXPECT_EQ(Settings().LastHopping.Get(), LastHoppingData());
    EXPECT_THAT(TakeLog(), testing::SizeIs(3));
    EXPECT_EQ(stored.GetString("MONEY"), "plenty");
    // Reading a missing key gives the default without storing it.
    EXPECT_EQ(Settings().Respect.Get(), 1);
    EXPECT_FALSE(stored.HasKey("RESPECT"));
}

TEST_F(SettingsTest, AGarageIdCannotNameAnotherKey) {
    const CarData car{"COUPE", CarTuningData(), NewGarageID("COUPE")};
    Settings().SetCarData(car.GarageID, car);
    EXPECT_EQ(Settings().GetCarData(car.GarageID), car);
    for (const char* id : {"GOLD", "GARAGE_CARS_LIST", "version", "IsFirstRun", "ACHIEVEMENT_x", "../car", ""}) {
        EXPECT_THROW(Settings().SetCarData(id, car), Error) << id;
    }
}

TEST_F(SettingsTest, TheLocatorKeepsOrReplacesAsAsked) {
    const ISettingsManager* first = &ManagerLocator::Get<ISettingsManager>();
    ManagerLocator::RegisterManager<ISettingsManager>(std::make_unique<SettingsManager>(), true);
    EXPECT_EQ(&ManagerLocator::Get<ISettingsManager>(), first);
    // From here on the old pointer is compared as an address and not followed.
    ManagerLocator::RegisterManager<ISettingsManager>(std::make_unique<SettingsManager>(), false);
    EXPECT_NE(&ManagerLocator::Get<ISettingsManager>(), first);
    EXPECT_EQ(Settings().Money.Get(), 5000);

    EXPECT_EQ(FailureOf([] { ManagerLocator::Get<ISettingsAssistant>(); }), "Service not available.");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

} // namespace rz
