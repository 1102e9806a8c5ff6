/*
 * Brings a player to the garage or the tuning hub and holds the measurements that several
 * benchmarks share there. The steps build on each other: the car's record is stored first, then
 * the garage opens, then the hub. The measuring functions expect the hub to be open already.
 */
#include "Garage.h"

#include "Bench.h"
#include "car/CarManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "platform/core/Text.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gpu.h"
#include "platform/scene/Engine.h"
#include "playtest/Player.h"

namespace rz::bench {

double MainThreadMilliseconds(const std::function<void()>& work) {
    // Only the calling thread's clock is read, so time spent blocked or on worker threads does not
    // count.
    const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    return 1000 * (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
}

void OwnOneCar(playtest::Player& player, const std::string& record) {
    // Backslashes are doubled before the quotes are escaped; the other way round, the backslashes
    // added for the quotes would be doubled too. {"a":1} becomes "{\"a\":1}".
    const std::string quoted = '"' + Text::Replace(Text::Replace(record, "\\", "\\\\"), "\"", "\\\"") + '"';
    player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]")");
    player.Play("set CherryPie_1 " + quoted);
    player.Play("tap SequrityTermsDialog.Accept\ntap MainMenuDialog.OpenGarage");
}

void OpenTuningHub(playtest::Player& player, const std::string& record) {
    OwnOneCar(player, record);
    player.Play("tap GarageSelectCarDialog.OpenTuningDialog\nwait 1");
}

int SettledDrawCalls(Engine& engine, playtest::Player& player) {
    // The tuning hub takes longer than one settling to come to rest after it opens.
    for (int settling = 0; settling < 2; ++settling) {
        engine.RunFrame(0, true);
        player.Wait(5);
    }
    // A step of zero draws the settled scene without moving time on, and the count is read from
    // this frame.
    engine.RunFrame(0, true);
    return Service<Gpu>().Drawn().drawCalls;
}

// The game is given the folder's path, so the folder must stay declared before it; it is then also
// destroyed after the game.
StockTuningHub::StockTuningHub() : game({{.dataFolder = folder.Location()}}) {
    OpenTuningHub(player, R"({"carID":"CherryPie","GarageID":"CherryPie_1"})");
}

int StockTuningHub::DrawCalls() {
    return SettledDrawCalls(game.GetEngine(), player);
}

void ReportApplying(playtest::Player& player, const std::string& name) {
    const auto apply = [] { CarManager::ins->ApplyTuningDataToCurrentCar(); };
    Report(name + "-first", MainThreadMilliseconds(apply), "ms");
    player.Wait(0.1);
    Report(name + "-again", MainThreadMilliseconds(apply), "ms");
    player.Wait(0.1);
}

double DragFirstAccessory(playtest::Player& player, int frames) {
    player.Play(R"(tap TuningDialog.OpenAccessoriesDialog
                   wait 1
                   tap CarAccesoriesItemView#1
                   tap AccessoriesDialog.OpenEditAccessoriesDialog
                   wait 1
                   tap AccessoriesEditDialog.EnableMove
                   wait 0.5)");
    // Without a grip on the screen value() throws, and the benchmark fails.
    const Vector2 grip = AccessoriesGizmos::ins->GripOnScreen(GizmoHandle::Y).value();
    const auto drag = [&] { player.Drag(grip, grip + Screen::Size() * Vector2(0, -0.1f), frames / 60.0); };
    return MainThreadMilliseconds(drag) / frames;
}

} // namespace rz::bench
