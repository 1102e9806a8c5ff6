#include "Bench.h"
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "platform/core/Random.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gpu.h"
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
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]"
                   set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}"
                   tap SequrityTermsDialog.Accept
                   tap MainMenuDialog.OpenGarage
                   tap GarageSelectCarDialog.OpenTuningDialog
                   wait 1)");
    const auto milliseconds = [](const Action& work) {
        const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        work();
        return 1000 * (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
    };
    const auto drawCalls = [&] {
        game.GetEngine().RunFrame(0, true);
        player.Wait(5);
        game.GetEngine().RunFrame(0, true);
        return Service<Gpu>().Drawn().drawCalls;
    };

    drawCalls();
    const int bare = drawCalls();
    TunedBuild().acesor = FullSetOfAccessories();
    const auto apply = [] { CarManager::ins->ApplyTuningDataToCurrentCar(); };
    Report("accessories.apply-100-first", milliseconds(apply), "ms");
    player.Wait(0.1);
    Report("accessories.apply-100-again", milliseconds(apply), "ms");
    player.Wait(0.1);
    drawCalls();
    Report("accessories.added-draw-calls", drawCalls() - bare, "calls");

    player.Play(R"(tap TuningDialog.OpenAccessoriesDialog
                   wait 1
                   tap CarAccesoriesItemView#1
                   tap AccessoriesDialog.OpenEditAccessoriesDialog
                   wait 1
                   tap AccessoriesEditDialog.EnableMove
                   wait 0.5)");
    const Vector2 grip = AccessoriesGizmos::ins->GripOnScreen(GizmoHandle::Y).value();
    constexpr int frames = 120;
    const auto drag = [&] { player.Drag(grip, grip + Screen::Size() * Vector2(0, -0.1f), frames / 60.0); };
    Report("accessories.drag", milliseconds(drag) / frames, "ms/frame");
}

const Benchmark accessories("accessories", Accessories);

} // namespace
} // namespace rz::bench
