/*
 * Goes back and forth between the garage and the city to show whether memory, objects or
 * components pile up. One script leads each way, and the counts are taken at the same point of
 * each trip, so that they can be compared.
 */
#include <malloc.h>

#include "Bench.h"
#include "app/Game.h"
#include "platform/display/Screen.h"
#include "platform/scene/Census.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

constexpr std::string_view toCity = R"(tap GarageSelectCarDialog.GoToMap
                                       tap SelectEventDialog.PlayFreeRideSingleplayer
                                       tap FreerideScenesDialog.Selectlocation(City)
                                       until open GameplayControlDialog
                                       wait 1)";
constexpr std::string_view toGarage = R"(tap GameplayControlDialog.Pause
                                         tap GameplayPauseDialog.GoToGarage
                                         until open GarageSelectCarDialog
                                         wait 1)";

// Fifty round trips from the garage to a free ride in the city, each drawn at both ends: what stays alive in the
// garage, and the resident memory once freed memory is given back.
void Trips() {
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    Screen::Open();
    playtest::Player player;
    player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]"
                   set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\",\"tuning\":{}}"
                   tap SequrityTermsDialog.Accept
                   tap MainMenuDialog.OpenGarage
                   until open GarageSelectCarDialog
                   wait 1)");
    game.GetEngine().RunFrame(0, true);
    const auto report = [](int trips) {
        // Gives freed heap memory back to the system first, as it would otherwise still count as
        // resident.
        malloc_trim(0);
        Report(fmt::format("trips-{}-memory", trips), MemoryMiB(), "MiB");
        Report(fmt::format("trips-{}-objects", trips), static_cast<double>(Census::SceneObjects()), "");
        Report(fmt::format("trips-{}-components", trips), static_cast<double>(Census::Components()), "");
    };
    // The state before any trip, to compare the others with.
    report(0);
    for (int trip = 1; trip <= 50; ++trip) {
        player.Play(toCity);
        game.GetEngine().RunFrame(0, true);
        // Has to be counted before the way back, but is reported only for the chosen trips.
        const size_t inTheCity = Census::SceneObjects();
        player.Play(toGarage);
        game.GetEngine().RunFrame(0, true);
        // Reports trips 1, 10, 20, 30, 40 and 50. The first one tells what a single visit leaves
        // behind from what grows with each further trip.
        if (trip != 1 && trip % 10 != 0) continue;
        Report(fmt::format("trips-{}-city-objects", trip), static_cast<double>(inTheCity), "");
        report(trip);
    }
}

const Benchmark trips("trips", Trips);

} // namespace
} // namespace rz::bench
