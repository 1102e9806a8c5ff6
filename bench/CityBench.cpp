/*
 * Measures the city scene with one car: draw calls, triangles, frame rates, memory and the logic
 * alone. One lambda places the car and the camera, runs a frame and advances a shared counter, so
 * every measurement continues along the same looping route. The sky and the shadow setting are
 * changed between measurements, which makes their order matter.
 */
#include "Bench.h"
#include "app/Game.h"
#include "app/GameManager.h"
#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/world/SkyChanger.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gpu.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// The whole game runs, and a camera follows one car up the city's longest view.
void Ride() {
    constexpr int Frames = 60;
    const TemporaryFolder folder;
    Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    player.Play("tap SequrityTermsDialog.Accept\nuntil open MainMenuDialog");
    Dialogs().CloseAllDialogs();
    Scenes::Load("Bundles/Scenes/City");
    player.Play("until scene City");
    CarManager::ins->SpawnCar({2, 0, -200}, "CherryPie", {}, false);
    player.Play("wait 1");
    RigidBody& car = *CarManager::ins->lastSpawnedCar->GetComponent<RigidBody>();
    SceneObject& camera = SceneObject::Create("Camera");
    camera.AddComponent<Camera>();
    camera.SetLocalRotation(Euler(8, 0, 0));
    Screen::Open();

    int frame = 0;
    const auto drive = [&](bool draw) {
        // The route has 60 steps of about 4.3 units: step 0 is at -200, step 30 at -70, step 59
        // near 55.7, and then it starts again. Timing 60 frames thus covers each place once.
        const float z = Lerp(-200.0f, 60.0f, float(frame++ % Frames) / Frames);
        // The height is kept from the physics; only the place along the street is forced.
        car.Teleport({2, car.Position().y, z}, {});
        camera.SetLocalPosition({2, 2.4f, z - 7});
        game.GetEngine().RunFrame(1.0 / 45, draw);
        Service<Gpu>().Finish();
    };
    const auto drawn = [&] { drive(true); };
    // After these 30 frames the counts below describe one fixed view, with the car at about z =
    // -74.3.
    for (int i = 0; i < Frames / 2; ++i) drawn();
    Report("city.draw-calls", Service<Gpu>().Drawn().drawCalls, "calls");
    Report("city.triangles", Service<Gpu>().Drawn().triangles, "triangles");
    ReportFrames("city.default", Frames, drawn);
    // Being a peak, this is read before the night and soft shadow runs can raise it.
    Report("city.memory", PeakMemoryMiB(), "MiB");
    Report("city.logic", 1000 * MedianSeconds(Frames, [&] { drive(false); }), "ms");

    SkyChanger::ins->ChangeSky(SkyType::NIGHT);
    ReportFrames("city.night", Frames, drawn);
    // The night sky is replaced first, so that it has no part in the soft shadow figures.
    SkyChanger::ins->ChangeSky(SkyType::BLUE_SKY);
    Settings().QualityShadows.Set(2);
    GameManager::ins->GraphicSettingsChanged();
    ReportFrames("city.soft-shadows", Frames, drawn);
}

const Benchmark city("city", Ride);

} // namespace
} // namespace rz::bench
