/*
 * Measures the interface without the game: an engine shows one page of the gallery, and frames are
 * timed with and without drawing. Building comes last, because each run adds another gallery that
 * nothing here removes.
 */
#include "Bench.h"
#include "platform/gl/Gpu.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"
#include "platform/ui/Ui.h"

namespace rz::bench {
namespace {

void MeasureInterface() {
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder / "data"});
    SceneObject& gallery = Instantiate("Prefabs/Gallery");
    // Only one page stays active, so the figures describe a single window.
    for (SceneObject* page : gallery.Children()) page->SetActive(page->name == "Shop");
    const auto drawFrame = [&] {
        engine.RunFrame(1 / 60.0, true);
        Service<Gpu>().Finish();
    };
    Report("window-frame", MedianSeconds(31, drawFrame) * 1000, "ms");
    Report("window-draw-calls", Service<Gpu>().Drawn().drawCalls, "calls");
    Report("window-idle-frame", MedianSeconds(101, [&] { engine.RunFrame(1 / 60.0); }) * 1000, "ms");

    const auto open = [] {
        Instantiate("Prefabs/Gallery");
        // The layout is done at once, so that its cost falls within the timed build.
        Ui::LayOut();
    };
    Report("window-build", MedianSeconds(11, open) * 1000, "ms");
}

const Benchmark interface("interface", MeasureInterface);

} // namespace
} // namespace rz::bench
