#include "Bench.h"
#include "Garage.h"
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "platform/core/Random.h"
#include "platform/display/Screen.h"
#include "platform/gl/Compositor.h"
#include "platform/render/TurningModels.h"
#include "platform/scene/Engine.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// Over the roof, the boot and the flanks, from every folder; every other one is mirrored.
std::vector<AccessoriesData> FullSetOfAccessories() {
    RandomSequence random;
    const std::vector<AccessoryInfo>& models = AccessoriesCatalogue::All();
    std::vector<AccessoriesData> accessories;
    for (int i = 0; i < 100; ++i) {
        AccessoriesData data{.id = models[(i * 7) % models.size()].id, .uID = std::to_string(i)};
        data.position = {random.Range(0.3f, 0.9f), random.Range(0.6f, 1.4f), random.Range(-2.2f, 2.2f)};
        data.rotation = {0, random.Range(0.0f, 360.0f), 0};
        data.scale = Vector3(random.Range(0.5f, 1.5f));
        data.mirror = i % 2 == 0;
        data.matType = static_cast<MaterialType>(i % 4);
        accessories.push_back(data);
    }
    return accessories;
}

// In the real editor. Times are the main thread's processor time.
void Accessories() {
    StockTuningHub hub;
    playtest::Player& player = hub.player;
    const auto drawCalls = [&] { return hub.DrawCalls(); };

    const int bare = drawCalls();
    TunedBuild().acesor = FullSetOfAccessories();
    ReportApplying(player, "accessories.apply-100");
    Report("accessories.added-draw-calls", drawCalls() - bare, "calls");

    Report("accessories.drag", DragFirstAccessory(player, 120), "ms/frame");
}

const Benchmark accessories("accessories", Accessories);

// The catalogue's first folder and the rows of a full car, with their models turning: a frame's logic and a drawn
// frame, as the main thread spends them, and the draw calls of the window with its turning.
void Previews() {
    StockTuningHub hub;
    Screen::Open();
    playtest::Player& player = hub.player;
    Engine& engine = hub.game.GetEngine();
    const auto measure = [&](const std::string& name) {
        // Until every model shown has been painted once.
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame(1.0 / 60, true);
        constexpr int frames = 120;
        const auto run = [&](bool draw) {
            return MainThreadMilliseconds([&] {
                       for (int frame = 0; frame < frames; ++frame) engine.RunFrame(1.0 / 60, draw);
                   }) /
                   frames;
        };
        Report(name + ".frame-logic", run(false), "ms/frame");
        Report(name + ".frame-drawn", run(true), "ms/frame");
        const int perFrame = std::exchange(Service<TurningModels>().cellsPerFrame, 0);
        Report(name + ".frame-drawn-still", run(true), "ms/frame");
        Service<TurningModels>().cellsPerFrame = perFrame;
        run(true);
        const int turning = Service<TurningModels>().Drawn().drawCalls;
        Report(name + ".draw-calls", Service<Compositor>().OverlaysDrawn().drawCalls + turning, "calls");
        Report(name + ".turning-draw-calls", turning, "calls");
    };
    player.Play("tap TuningDialog.OpenAccessoriesDialog\ntap AccessoriesDialog.OpenAddAcessoriesDialog\nwait 1");
    measure("catalogue");
    player.Play("key Escape\nwait 1\nkey Escape\nwait 1");
    TunedBuild().acesor = FullSetOfAccessories();
    player.Play("tap TuningDialog.OpenAccessoriesDialog\nwait 1");
    measure("accessory-rows");
}

const Benchmark previews("previews", Previews);

} // namespace
} // namespace rz::bench
