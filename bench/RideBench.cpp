/*
 * Drives through the city in the full game and reports frames per second, processor time and peak
 * memory, once without shadows and once with them. Scripts lead from the first start to the city,
 * and each ride has a game and a data folder of its own.
 */
#include <ctime>

#include "Bench.h"
#include "app/Game.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gpu.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// The whole game, with its controls on the screen, while the car drives down the boulevard.
void Ride(const std::string& name, int shadows) {
    constexpr int frames = 150;
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    Screen::Open();
    playtest::Player player;
    // Set before the script enters the city, so that the ride has this quality from its start.
    player.Play(fmt::format("set QUALITY_SHADOWS {}", shadows));
    player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]"
                   set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\",\"tuning\":{\"rimsID\":2}}"
                   tap SequrityTermsDialog.Accept
                   tap MainMenuDialog.OpenGarage
                   tap GarageSelectCarDialog.GoToMap)");
    // The garage and the loading screen are drawn too, so that what they leave behind counts.
    game.GetEngine().RunFrame(0, true);
    player.Play(R"(tap SelectEventDialog.PlayFreeRideSingleplayer
                   tap FreerideScenesDialog.Selectlocation(City)
                   until scene FreerideHolder)");
    game.GetEngine().RunFrame(0, true);
    // There is no release, as the car has to keep driving through all the timed frames.
    player.Play(R"(press "Gas")");
    const auto frame = [&] {
        game.GetEngine().RunFrame(1.0 / 45, true);
        Service<Gpu>().Finish();
    };
    // Ten frames pass untimed, so that first-use work doesn't weigh on the average.
    for (int i = 0; i < 10; ++i) frame();
    const std::clock_t start = std::clock();
    const double seconds = SecondsOf([&] {
        for (int i = 0; i < frames; ++i) frame();
    });
    const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // If 150 frames took 2.5 seconds with 1.5 of processor time, this would report 60 fps and 10
    // ms.
    Report(name, frames / seconds, "fps");
    Report(name + "-processor-time", 1000 * processorSeconds / frames, "ms");
    Report(name + "-memory", PeakMemoryMiB(), "MiB");
}

const Benchmark ride("city-ride", [] { Ride("city-ride", 0); });
const Benchmark rideWithShadows("city-ride-shadows", [] { Ride("city-ride-shadows", 2); });

} // namespace
} // namespace rz::bench
