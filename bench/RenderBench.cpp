/*
 * Times the renderer in two ways: whole drawn frames of a fixture scene under several quality
 * settings, and the grouping of a decorated car's pieces into a draw list without drawing them.
 */
#include "Bench.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gpu.h"
#include "platform/render/BatchGroup.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/render/pipeline/Batcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Template.h"

namespace rz::bench {
namespace {

const Benchmark fixture("fixture", [] {
    const TemporaryFolder data;
    Engine engine({.dataFolder = data.Location()});
    const auto frame = [&] {
        engine.RunFrame(1.0 / 60, true);
        // Waits for the graphics work to end, so that its time belongs to this frame and not to a
        // later one.
        Service<Gpu>().Finish();
    };
    // Opening the screen and loading the scene are part of this time.
    const double first = SecondsOf([&] {
        Screen::Open();
        Instantiate("Scenes/Fixture");
        Camera::Main()->minSamples = 0;
        frame();
    });
    Report("fixture.first-frame", first * 1000, "ms");
    Report("fixture.draw-calls", Service<Gpu>().Drawn().drawCalls, "calls");
    Report("fixture.triangles", Service<Gpu>().Drawn().triangles, "triangles");

    ReportFrames("fixture.default", 30, frame);
    // A peak can't fall again, so it is read before shadows and multisampling add their own
    // buffers.
    Report("fixture.memory", PeakMemoryMiB(), "MiB");
    const Ref<Light> sun = Scenes::FindComponent<Light>();
    sun->shadows = LightShadows::Soft;
    ReportFrames("fixture.soft-shadows", 30, frame);
    // Shadows go off again, so that the last figure shows the cost of the samples alone.
    sun->shadows = LightShadows::None;
    Service<Quality>().samples = 4;
    ReportFrames("fixture.multisampled", 30, frame);
});

// The renderer's own share of a frame with a decorated car: all but the drawing itself.
const Benchmark batching("batching", [] {
    const TemporaryFolder data;
    Engine engine({.dataFolder = data.Location()});
    const View view{.position = {0, 0, -3}, .viewport = {{}, Screen::Size()}};

    SceneObject& car = SceneObject::Create("Car");
    BatchGroup& group = car.AddComponent<BatchGroup>();
    std::vector<MeshRenderer*> pieces;
    for (int i = 0; i < 300 + 100 + 4 * 70; ++i) {
        const auto material = Material::Load(i < 300 ? "Materials/Decal" : "Materials/Car/Chrome");
        pieces.push_back(&SceneObject::Create("Piece", car).AddComponent<MeshRenderer>(Mesh::Load("Cube"), material));
        pieces.back()->sortingOrder = i;
    }
    // A new mesh object with the same data makes the decal count as changed, while the picture
    // stays the same.
    const auto drag = [&](MeshRenderer& decal) {
        decal.mesh = std::make_shared<Mesh>(decal.mesh->Data());
        DrawList list(view, view, DrawList::Purpose::Picture);
        group.Refreshed().Submit(list);
    };
    // The first grouping of all 680 pieces is done here, outside the timings.
    drag(*pieces[0]);
    int next = 0;
    // Five runs change decals 50, 100, 150, 200 and 250, a different one each time. The next
    // report changes number 250 over and over, as a drag does. The step must keep the index below
    // 300, where the decals end.
    Report("batching.regroup", 1000 * MedianSeconds(5, [&] { drag(*pieces[next += 50]); }), "ms");
    Report("batching.drag", 1000 * MedianSeconds(31, [&] { drag(*pieces[next]); }), "ms");
});

} // namespace
} // namespace rz::bench
