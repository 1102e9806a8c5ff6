#include <algorithm>

#include "Bench.h"
#include "Garage.h"
#include "app/Game.h"
#include "app/MainBootstrapper.h"
#include "app/dialogs/IDialogManager.h"
#include "platform/display/Screen.h"
#include "platform/gl/Compositor.h"
#include "platform/render/TurningModels.h"
#include "platform/scene/Scenes.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// Every window that opens with no parameters, by itself over the garage: the draw calls of the interface, and of the
// models that it turns.
void Windows() {
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    Screen::Open();
    playtest::Player player;
    OwnOneCar(player, R"({"carID":"CherryPie","GarageID":"CherryPie_1"})");
    const auto overlayCalls = [&] {
        game.GetEngine().RunFrame(1.0 / 60, true);
        return Service<Compositor>().OverlaysDrawn().drawCalls + Service<TurningModels>().Drawn().drawCalls;
    };

    // Without their state some windows log errors, which end a script; here they only leave that window out.
    const auto wait = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) game.GetEngine().RunFrame(1.0 / 60, false);
    };
    int measured = 0;
    int most = 0;
    std::string busiest;
    for (const std::string_view name : MainBootstrapper::DialogNames()) {
        try {
            Dialogs().CloseAllDialogs();
            wait(0.3);
            if (Scenes::ActiveName() != "Garage") break;
            Dialogs().Open(std::string(name), false, {}, {});
            wait(0.6);
            if (!Dialogs().DialogIsOpened(name)) continue;
            // The first frames also copy the window's pictures into the interface's atlas: two of them when it fills
            // up and starts again, or when the window's models are first painted.
            overlayCalls();
            overlayCalls();
            const int calls = overlayCalls();
            ++measured;
            if (calls > most) {
                most = calls;
                busiest = name;
            }
        } catch (const std::exception&) {
        }
    }
    Report("windows-measured", measured, "");
    Report(fmt::format("window-most-draw-calls ({})", busiest), most, "calls");
}

const Benchmark windows("windows", Windows);

} // namespace
} // namespace rz::bench
