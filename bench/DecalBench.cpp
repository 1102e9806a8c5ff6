/*
 * Measures a car with 300 decals in the tuning hub: the time to apply them, their triangles and
 * draw calls, and the cost of dragging one. The draw calls of the stock car are taken first and
 * serve as the base for both later counts. The drag comes last, since it needs the decal list and
 * then its first item opened.
 */
#include "Bench.h"
#include "Garage.h"
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/decals/projection/Decal.h"
#include "platform/core/Random.h"
#include "platform/display/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// From a hand's size to a door's, all over the left side and the top; those on the side are mirrored.
std::vector<DecalData> FullSetOfDecals() {
    RandomSequence random;
    const std::vector<DecalAtlas>& atlases = ZanShopManager::ins->decalsAtlases;
    std::vector<DecalData> decals;
    for (int i = 0; i < 300; ++i) {
        // Both indices wrap, so successive decals move through the atlases; neither an atlas list
        // nor an atlas may be empty.
        const auto& sprites = atlases[i % atlases.size()].atlasDecals;
        // Every third decal goes on top: 100 of the 300, with the other 200 on the left.
        const bool onTop = i % 3 == 2;
        const float size = random.Range(0.3f, 2.0f);
        DecalData decal =
            DecalData::New(std::to_string(i), sprites[i % sprites.size()].id, onTop ? DecalSide::TOP : DecalSide::LEFT);
        decal.color = {random.Value(), random.Value(), random.Value()};
        decal.position = {onTop ? random.Range(-0.7f, 0.7f) : 0, random.Range(-0.7f, -0.3f), random.Range(-2.5f, 2.3f)};
        decal.rotation = onTop ? Vector3(0, 0, 90) : Vector3(0, 180, 0);
        decal.scale = {1.5f, size, size};
        decal.mirror = !onTop;
        decals.push_back(decal);
    }
    // The one that is dragged is as long as half the car.
    decals[0].position = {0, -0.5f, 0};
    // Decal 0 is on the left side, as 0 % 3 is not 2, so it keeps its mirroring and only its place
    // and size change.
    decals[0].scale = {1.5f, 2.5f, 2.5f};
    return decals;
}

// In the real editor. Times are the main thread's processor time.
void Decals() {
    StockTuningHub hub;
    playtest::Player& player = hub.player;
    const auto drawCalls = [&] { return hub.DrawCalls(); };

    const int bare = drawCalls();
    TunedBuild().decals = FullSetOfDecals();
    ReportApplying(player, "decals.apply-300");
    size_t triangles = 0;
    for (const auto& mesh : CarManager::ins->lastSpawnedCar->decalsContent->GetComponentsInChildren<MeshRenderer>()) {
        // A renderer without a mesh adds nothing.
        if (mesh->mesh) triangles += mesh->mesh->Data().TriangleCount();
    }
    Report("decals.triangles", static_cast<double>(triangles), "triangles");
    Report("decals.added-draw-calls", drawCalls() - bare, "calls");

    player.Play("tap TuningDialog.OpenVinylsDialog\n wait 1");
    // The base is still the stock car without the dialog, so this counts the decals and the open
    // list together.
    Report("decals.list-added-draw-calls", drawCalls() - bare, "calls");
    player.Play("tap DecalsDialogItem#1\n wait 1");
    constexpr int frames = 120;
    // 120 frames at 60 per second make a drag of 2 s; if it takes 600 ms of processor time, the
    // result is 5 ms/frame.
    const auto drag = [&] { player.Drag(Screen::Size() * Vector2(0.3f, 0.4f), Screen::Size() * 0.45f, frames / 60.0); };
    Report("decals.drag", MainThreadMilliseconds(drag) / frames, "ms/frame");
}

const Benchmark decals("decals", Decals);

} // namespace
} // namespace rz::bench
