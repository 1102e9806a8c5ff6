#include "Bench.h"
#include "Garage.h"
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/lists/AccessoriesCatalogue.h"
#include "platform/core/Random.h"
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

} // namespace
} // namespace rz::bench
