/*
 * Measures a car loaded with decals, accessories and a custom rim in four settings: the tuning
 * hub, the city, the city among nine copies, and as stored data. All four build the car with the
 * same function. The first three start a game and put the car's record in the player's garage
 * before opening it, while the last only writes the data and reports its size.
 */
#include "Bench.h"
#include "Garage.h"
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/vehicle/CarInput.h"
#include "data/serialization/SerializeFactory.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "platform/core/Random.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gpu.h"
#include "platform/json/JsonMapping.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// 300 decals on the flanks and the top, 100 accessories from every folder, and a rim of 70 parts.
CarData FullCar() {
    RandomSequence random;
    // The tuning is filled in at once because the reference taken below needs a value to refer to.
    CarData car{.tuning = CarTuningData()};
    car.carID = "CherryPie";
    // This must be the garage ID under which OwnOneCar stores the record and which it puts in the
    // garage list.
    car.GarageID = "CherryPie_1";
    CarTuningData& build = *car.tuning;
    build.rimsID = 2;
    for (int i = 0; i < 300; ++i) {
        const bool onTop = i % 3 == 2;
        const float size = random.Range(0.3f, 2.0f);
        // The IDs run from 1 to 40 and then repeat, so each is used by 7 or 8 of the 300 decals.
        DecalData decal = DecalData::New(std::to_string(i), 1 + i % 40, onTop ? DecalSide::TOP : DecalSide::LEFT);
        decal.position = {onTop ? random.Range(-0.7f, 0.7f) : 0, random.Range(-0.7f, -0.3f), random.Range(-2.5f, 2.3f)};
        decal.rotation = onTop ? Vector3(0, 0, 90) : Vector3(0, 180, 0);
        decal.scale = {1.5f, size, size};
        decal.mirror = !onTop;
        build.decals.push_back(decal);
    }
    const std::vector<AccessoryInfo>& models = AccessoriesCatalogue::All();
    for (int i = 0; i < 100; ++i) {
        // Steps of 7 spread the choice over the catalogue and wrap at its end: with 50 models, i =
        // 8 gives 56 % 50 = 6. The catalogue must not be empty.
        AccessoriesData data{.id = models[(i * 7) % models.size()].id, .uID = std::to_string(i)};
        data.position = {random.Range(0.3f, 0.9f), random.Range(0.6f, 1.4f), random.Range(-2.2f, 2.2f)};
        data.scale = Vector3(random.Range(0.5f, 1.5f));
        data.mirror = i % 2 == 0;
        data.matType = static_cast<MaterialType>(i % 4);
        build.acesor.push_back(data);
    }
    build.customRims.uID = "rim-bench";
    for (int i = 0; i < 70; ++i) {
        // The 70 parts share 20 IDs, 500 to 519. They are spaced evenly round the rim, so part 35
        // stands at 180 degrees; 24 parts are mirrored and 7 have spin set.
        RimsPartData part{.id = 500 + i % 20, .uID = std::to_string(i)};
        part.rotation = {360.0f * static_cast<float>(i) / 70, 0, 0};
        part.mirror = i % 3 == 0;
        part.spin = i % 10 == 0;
        build.customRims.parts.push_back(part);
    }
    return car;
}

// In the real game. Times are the main thread's processor time.
void FullCarRun() {
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    Screen::Open();
    playtest::Player player;
    OpenTuningHub(player, ToJson(FullCar()).Write());
    const auto apply = [] { CarManager::ins->ApplyTuningDataToCurrentCar(); };
    // The hub was opened with this same record, so both timings apply a full build to a car that
    // was loaded with it, unlike ReportApplying after a change from stock.
    Report("full-car.apply", MainThreadMilliseconds(apply), "ms");
    player.Wait(0.1);
    Report("full-car.apply-again", MainThreadMilliseconds(apply), "ms");

    Report("full-car.drag-accessory", DragFirstAccessory(player, 120), "ms/frame");
}

// The player's car as others see it in the city, where its parts are joined into few batches.
void FullCarInTheCity() {
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    Screen::Open();
    playtest::Player player;
    OwnOneCar(player, ToJson(FullCar()).Write());
    player.Play(R"(tap GarageSelectCarDialog.GoToMap
                   tap SelectEventDialog.PlayFreeRideSingleplayer
                   tap FreerideScenesDialog.Selectlocation(City)
                   until scene FreerideHolder
                   wait 6)");
    // The count belongs to the frame just drawn, so a frame has to run after each change to the
    // scene.
    const auto drawCalls = [&] {
        game.GetEngine().RunFrame(1.0 / 60, true);
        return Service<Gpu>().Drawn().drawCalls;
    };
    const int withCar = drawCalls();
    // Hiding the whole car and counting again leaves out the city and the interface: 260 calls
    // with it and 240 without would give 20 for the car.
    CarManager::ins->PlayerCarController->Object().Root().SetActive(false);
    const int without = drawCalls();
    Report("full-car.city-draw-calls", withCar - without, "calls");
}

// Logic and physics without drawing, in the city, with the player's full car and nine more beside it: half of them
// hop on their own, and half drive slowly up the street.
void TenFullCarsInTheCity() {
    constexpr int Frames = 120;
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    const CarData record = FullCar();
    OwnOneCar(player, ToJson(record).Write());
    player.Play(R"(tap GarageSelectCarDialog.GoToMap
                   tap SelectEventDialog.PlayFreeRideSingleplayer
                   tap FreerideScenesDialog.Selectlocation(City)
                   until scene FreerideHolder
                   wait 2)");
    const Vector3 start = CarManager::ins->PlayerCarController->Object().Position();
    // These pointers do not own the cars, which live in the scene; the player's own car is entry
    // 0.
    std::vector<BaseCarController*> cars{CarManager::ins->PlayerCarController.Get()};
    for (int i = 1; i < 10; ++i) {
        // The cars stand in two columns, odd ones 3.5 to the side, in rows 9 apart: cars 1 and 2
        // are at 9, cars 3 and 4 at 18, car 9 at 45. They start 0.3 above the player's height and
        // have the wait below to come down.
        const Vector3 place = start + Vector3(i % 2 == 0 ? 0.0f : 3.5f, 0.3f, 9.0f * static_cast<float>(i / 2 + i % 2));
        CarSettings& car = CarManager::PlaceCar(*Template::Load("Bundles/Cars/CherryPie"), place);
        CarManager::ins->LoadAndApplyCarData(car, record, false, true, false);
        car.carController->standartInput->controlable = false;
        cars.push_back(car.carController.Get());
    }
    player.Wait(1);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        BaseCarController& car = *cars[i];
        // Even entries hop without throttle, the player's car among them, and odd ones drive,
        // which makes five of each.
        car.CheckHeight = i % 2 == 0;
        if (car.CheckHeight) car.BotHoppingStartCoroutine();
        car.vController->throttleInput = car.CheckHeight ? 0 : 0.15f;
    }
    Engine& engine = game.GetEngine();
    // Half a second of game time passes unmeasured, so that the cars are already moving when the
    // clock starts.
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60, false);
    double slowest = 0;
    const double all = MainThreadMilliseconds([&] {
        for (int i = 0; i < Frames; ++i)
            slowest = std::max(slowest, 1000 * SecondsOf([&] { engine.RunFrame(1.0 / 60, false); }));
    });
    Report("ten-full-cars.frame", all / Frames, "ms");
    Report("ten-full-cars.slowest-frame", slowest, "ms");
}

// What the server must take: one full car's record, and a cloud set whose garage holds 200 of them. The game sets
// no limit on cars, so 200 is the garage of the budgets.
void FullCarRecord() {
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    const std::string record = ToJson(FullCar()).Write();
    // The unit here is 1024 bytes, so a record of 51200 bytes is reported as 50.
    Report("full-car.record", static_cast<double>(record.size()) / 1024, "kB");
    // The garage holds 200 copies of one car, so its size grows with the record's.
    const std::vector<CarData> garage(200, FullCar());
    const Json set = Json::Object{{"GARAGE_CARS", Serializer::Serialize(garage)}};
    Report("full-car.set-of-200", static_cast<double>(set.Write().size()) / (1 << 20), "MiB");
}

const Benchmark fullCarRecord("full-car-record", FullCarRecord);
// The registry sorts by name, so the order here does not set the order of the runs. The argument
// "full-car" matches all four names.
const Benchmark tenFullCars("ten-full-cars", TenFullCarsInTheCity);
const Benchmark fullCarInTheCity("full-car-city", FullCarInTheCity);
const Benchmark fullCar("full-car", FullCarRun);

} // namespace
} // namespace rz::bench
