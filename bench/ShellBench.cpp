/*
 * Times two things a player waits for: the start of the game up to its main menu, and the storing
 * of one setting when the garage is already large.
 */
#include "Bench.h"
#include "app/Game.h"
#include "app/MainBootstrapper.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Random.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// From making the game to the first drawn frame of the main menu, on a data folder that has the bundles.
void Launch() {
    const TemporaryFolder folder;
    const GameOptions options{{.dataFolder = folder.Location()}};
    {
        // Accepts the terms and is gone before the timing begins. The timed start uses the same
        // folder, which is why its script goes straight to the menu.
        const Game firstStart(options);
        playtest::Player().Play("tap SequrityTermsDialog.Accept");
    }
    // Lives outside the timed part, so that closing the game isn't counted.
    std::optional<Game> game;
    const double seconds = SecondsOf([&] {
        game.emplace(options);
        playtest::Player({.realtime = true, .drawEveryFrame = true}).Play("until open MainMenuDialog");
    });
    Report("launch-to-main-menu", seconds, "s");
}

// Every car is a full one.
void StoredSetting() {
    const TemporaryFolder folder;
    const Engine engine({.dataFolder = folder.Location()});
    MainBootstrapper::RegisterServices({});
    CarData car{"Coupe", CarTuningData()};
    car.tuning->decals.assign(300, DecalData::New(NewGuid(), 1, DecalSide::LEFT));
    car.tuning->acesor.resize(100);
    car.tuning->customRims.parts.resize(70);
    // One transaction holds all 200 cars and their list, which come to 60,000 decals.
    Settings().Transact([&] {
        std::vector<SimpleCarData> garage;
        while (garage.size() < 200) {
            car.GarageID = NewGarageID(car.carID);
            Settings().SetCarData(car.GarageID, car);
            garage.push_back({car.carID, car.GarageID});
        }
        Settings().SimpleGarageCarsList.Set(garage);
    });

    int gold = 0;
    // The value goes up on each run, so that every call has a change to store.
    Report("stored-setting", 1000 * MedianSeconds(200, [&] { Settings().Gold.Set(++gold); }), "ms");
}

const Benchmark launch("launch", Launch);
const Benchmark storedSetting("stored-setting", StoredSetting);

} // namespace
} // namespace rz::bench
