/*
 * Drives the car manager behind Cars() through a live scene and reads the outcome from the car on
 * display, from the manager's own records and from the objects left in the scene. Cars are built
 * over later frames, so a test makes its request, runs frames and only then counts or compares.
 * Own puts a record in the player's garage while Show merely displays one, a difference that the
 * icon test rests on. CarCount looks at the whole scene, so a leftover or doubled car is noticed
 * too.
 */
#include "economy/checkout/ZanShopManager.h"
#include "garage/icons/RenderTextureToIcon.h"
#include "platform/image/Bitmap.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/WorkerPool.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CarManagerTest : public CarTest {
protected:
    std::string ShownModel() { return Shown().carData.carID; }
    static size_t CarCount() { return Scenes::FindComponents<CarSettings>().size(); }
};

TEST_F(CarManagerTest, TheSelectionWrapsAndFallsBackToTheFirstCar) {
    Cars().NextCarGarage();
    Cars().PreviousCarGarage();
    // With nothing owned, both steps must do nothing; the frames give a wrongly requested car time
    // to appear before the count.
    RunFrames(2);
    EXPECT_EQ(CarCount(), 0);

    for (const char* model : {"CherryPie", "Gumdrop", "Sorbet"}) Own(StockRecord(model));
    // Index 7 is out of range for three cars, so index 0 is shown; stepping back from 0 then wraps
    // to 2.
    Cars().SpawnCarGarageByIndex(7);
    EXPECT_EQ(ShownModel(), "CherryPie");
    EXPECT_TRUE(vehicle->isEnabledHandbrake);
    Cars().PreviousCarGarage();
    EXPECT_EQ(ShownModel(), "Sorbet");
    EXPECT_EQ(Cars().currentCarData.GarageID, Cars().SimpleCarDataList()[2].GarageID);
    // Index 2 is saved before stepping on to 0, so the last check passes only if loading brings
    // the saved index back.
    Cars().SaveCurrentCarIndex();
    Cars().NextCarGarage();
    EXPECT_EQ(ShownModel(), "CherryPie");
    Cars().LoadCurrentCarIndex();
    EXPECT_EQ(Cars().currentSelectedCarIndex, 2);
}

TEST_F(CarManagerTest, OnlyTheLastOfSeveralQuickRequestsIsShown) {
    std::vector<std::string> shown;
    for (const char* model : {"CherryPie", "Gumdrop", "Sorbet"}) {
        Cars().SpawnCar({}, model, std::nullopt, true, [&](CarSettings& car) { shown.push_back(car.carData.carID); });
        // So that the result of a cancelled request is already waiting.
        Service<WorkerPool>().WaitUntilIdle(60);
    }
    // No frame has run since the first request, so a superseded request that still delivered its
    // car would do so here and add a second name to shown.
    RunFrames(3);
    EXPECT_THAT(shown, ElementsAre("Sorbet"));
    EXPECT_EQ(CarCount(), 1);
    EXPECT_EQ(Cars().shopCarData, Cars().lastSpawnedCar->carData);
    EXPECT_FALSE(Scenes::Find("CarSpawner"));
}

TEST_F(CarManagerTest, AFailedLoadTellsItsOwner) {
    int failures = 0;
    Cars().OnCarLoadFailed.Subscribe(Cars(), [&] { ++failures; });
    for (const char* model : {"Unheard", "../Cars/CherryPie", ""}) {
        Cars().SpawnCar({}, model, std::nullopt, false);
        // Each name is tried as the player's car and as a bot, giving two errors a round and 3 x 2
        // = 6 failures in the end.
        Cars().SpawnBot({.carID = model}, {}, {}, {}, [&] { ++failures; });
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(model), HasSubstr(model)));
    }
    EXPECT_EQ(failures, 6);
    EXPECT_EQ(CarCount(), 0);
    EXPECT_FALSE(Scenes::Find("CarSpawner"));
}

TEST_F(CarManagerTest, SavingCompactsTheRecord) {
    CarData data = StockRecord();
    data.Tuning().decals = {{.uID = "a"}, {.uID = "b", .color = {0.12345f, 0, 1, 0.5f}, .position = {1.23456f, 0, 0}}};
    data.Tuning().acesor = {{.uID = "c", .scale = Vector3(0.99999f)}};
    Cars().SaveGarageCarTuning(data);

    const CarTuningData stored = Cars().GetCarByGarageId(data.GarageID)->Tuning();
    // Saving replaces the id by the entry's index, rounds to three decimals (1.23456 becomes
    // 1.235) and makes the colour's alpha 1.
    EXPECT_EQ(stored.decals[1], (DecalData{.uID = "1", .color = {0.123f, 0, 1, 1}, .position = {1.235f, 0, 0}}));
    EXPECT_THAT(stored.acesor, ElementsAre(AccessoriesData{.uID = "0"}));
}

TEST_F(CarManagerTest, AnIconIsWrittenOnlyForThePlayersOwnCar) {
    const CarData own = StockRecord();
    Own(own);
    // It shares the owned car's GarageID and differs in its rims alone, so a match by id would not
    // be enough to tell them apart.
    CarData impostor = own;
    impostor.Tuning().rimsID = 7;
    Cars().socialProfileCarData = impostor;
    for (const CarData& foreign : {StockRecord(), CarData{.carID = "Sorbet", .GarageID = "../escape"}, impostor}) {
        Show(foreign);
        Cars().CreateCarIcon();
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "CarIcons"));

    Show(own);
    Cars().CreateCarIcon();
    const Bitmap icon = Bitmap::Decode(Files::Read(RenderTextureToIcon::SaveIconPath(own.GarageID)), "icon");
    ASSERT_EQ(icon.Width(), 256);
    float red = 0;
    // Summed over 256 pixels, 15 asks for a mean surplus of red over blue of about 0.06; an empty
    // or grey row would give 0.
    for (int x = 0; x < 256; ++x) red += icon.At(x, 128).r - icon.At(x, 128).b;
    EXPECT_GT(red, 15);
    EXPECT_EQ(icon.At(0, 0).a, 0);
}

TEST_F(CarManagerTest, TheUndersideIsShownAndTheCarPutBack) {
    ShowStock();
    Cars().ShowCarBottomAndFreeze(true);
    Run(1.5);
    EXPECT_NEAR(Tilt(), 85, 0.1f);
    EXPECT_NEAR(car->Object().Position().y, 1.4f, 0.001f);
    Cars().ShowCarBottomAndFreeze(false);
    Run(1.5);
    EXPECT_LT(Tilt(), 0.3f);
    EXPECT_THAT(Air(), testing::Each(testing::FloatNear(0, 0.005f)));
}

TEST_F(CarManagerTest, InALocationThePlayersCarDrivesAndABotDoesNotFollow) {
    const CarData own = StockRecord("Moonbeam");
    Show(own);
    Cars().SpawnCurrentCarOnLocation({10, 0, 0}, Euler(0, 90, 0), false, false);
    Cars().SpawnBot(StockRecord("Gumdrop"), {0, 0, 10}, {});
    Shown();
    RunFrames(2);
    EXPECT_EQ(Cars().PlayerCarController, car);
    EXPECT_EQ(Cars().currentCarData, own);
    EXPECT_EQ(ZanShopManager::ins->tunedCarData, own);

    // A yaw of 90 degrees points the car along x, so driving shows in x, while the bot must keep
    // its z of 10.
    VirtualInput::SetAxis("Vertical", car, 1);
    Run(2);
    EXPECT_GT(car->Object().Position().x, 13);
    EXPECT_NEAR(Cars().lastSpawnedBot->Object().Position().z, 10, 0.02f);
}

} // namespace
} // namespace rz
