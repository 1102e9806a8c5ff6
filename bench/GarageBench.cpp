/*
 * Measures how long the garage takes to change cars and how long one slider step takes in two
 * tuning dialogs. The cars are added to the stored data before the garage opens. Each dialog must
 * be open before its slider is looked up.
 */
#include "Bench.h"
#include "app/Game.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Files.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Ui.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

void Own(const std::string& model) {
    const CarData car{model, CarTuningData(), NewGarageID(model)};
    // The car's data is stored before the list names it, so no entry points to a missing record.
    Settings().SetCarData(car.GarageID, car);
    std::vector<SimpleCarData> garage = CarManager::ins->SimpleCarDataList();
    garage.push_back({car.carID, car.GarageID});
    CarManager::ins->SetSimpleCarDataList(garage);
}

// A step is a whole frame that is not drawn: the change, the physics and the layout.
void ReportSteps(playtest::Player& player, std::string_view name, const std::string& target) {
    Slider& slider = *player.Reach(target).GetComponent<Slider>();
    float share = 0;
    const double seconds = MedianSeconds(100, [&] {
        // The share grows before use, from 0.01 to about 1, so each run sets a new value: on a
        // slider from 0 to 360, steps of 3.6.
        slider.SetValue(Lerp(slider.Min(), slider.Max(), share += 0.01f));
        player.RunFrame();
    });
    Report(name, 1000 * seconds, "ms");
}

void Garage() {
    const TemporaryFolder folder;
    const Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    player.Play("tap SequrityTermsDialog.Accept\nuntil open MainMenuDialog");
    for (const char* model : {"CherryPie", "Gumdrop", "Mesquite", "Jitterbug", "Sorbet"}) Own(model);
    player.Play("tap MainMenuDialog.OpenGarage\nwait 1");

    const auto showNext = [&] {
        CarManager::ins->NextCarGarage();
        // At least one frame runs before the check, and frames go on until the new car is there,
        // so its loading is part of the time.
        do player.RunFrame();
        while (!CarManager::ins->lastSpawnedCar);
    };
    // The first time round, each car that leaves is photographed for its icon.
    Report("next-garage-car-with-icon", 1000 * MedianSeconds(5, showNext), "ms");
    // Fifteen changes go round the five added cars three more times.
    Report("next-garage-car", 1000 * MedianSeconds(15, showNext), "ms");

    player.Play("tap GarageSelectCarDialog.OpenTuningDialog\ntap TuningDialog.OpenPaintDialog");
    ReportSteps(player, "color-picker-step", "ColorSlidersPanel.SetHue");
    player.Play("key Escape\ntap TuningDialog.OpenSuspensionSettingsDialog\ntap \"Wheel size\"");
    ReportSteps(player, "suspension-slider-step", "SuspensionSettingsDialog.slider");
}

const Benchmark garage("garage", Garage);

} // namespace
} // namespace rz::bench
