/*
 * Shows the stored graphics settings and saves each change as it is made. Some changes also go
 * straight to the engine's Quality service, others are announced through GameManager, and the rest
 * are only stored here. The toggle groups are subscribed in OnOpen after they show their values,
 * while the other controls are filled without notifying, so that drawing the dialog saves nothing.
 */
#include "modes/graphics/GraphicsSettingsDialog.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/widgets/TogglePanel.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Log.h"
#include "platform/render/Quality.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace rz {
namespace {

// Indexed by the stored option: option 2 gives 4 samples.
constexpr int samplesByOption[] = {0, 2, 4, 8};

bool IsAntialiasingOption(int option) {
    // std::ssize is signed, so a negative option compares correctly. With four entries, 0 to 3
    // pass, and -1 and 4 do not.
    return option >= 0 && option < std::ssize(samplesByOption);
}

} // namespace

RZ_COMPONENT(GraphicsSettingsDialog);

void GraphicsSettingsDialog::OnOpen(const Params&) {
    UpdateView();
    // Each listens only once it shows its value, so that opening changes nothing.
    const auto offer = [this](std::string_view name, TogglePanel& group, int value, auto changed) {
        Log::Info("{}: {}", name, value);
        group.ValueChange(value);
        group.onValueChanged.Subscribe(this, changed);
    };
    using Self = GraphicsSettingsDialog;
    offer("VSync", *VSync, Settings().QualityVSync.Get(), &Self::OnChangeVSync);
    offer("Shadows", *Shadows, Settings().QualityShadows.Get(), &Self::OnChangeShadows);
    offer("AntiAliasing", *AntiAliasing, Settings().QualityAntialiasing.Get(), &Self::OnChangeAntialiasing);
    // The level comes from the engine, whereas the three groups above show what the settings hold.
    offer("Quality", *_quality, Service<Quality>().level, &Self::OnChangeGraphics);
}

void GraphicsSettingsDialog::UpdateView() {
    // A notifying setter would run the change handlers, which save the value and, for sparks and
    // post effects, show the warning.
    sparksToggle->SetOnWithoutNotify(Settings().isEnabledSparks.Get());
    postEffectsToggle->SetOnWithoutNotify(Settings().isEnabledPostEffects.Get());
    FPSToggle->SetOnWithoutNotify(Settings().isShowingFPS.Get());
    camDistanseSlider->SetValueWithoutNotify(static_cast<float>(Settings().CamFarDistanse.Get()));
}

void GraphicsSettingsDialog::ApplyAntialiasing() {
    const int option = Settings().QualityAntialiasing.Get();
    // A stored option outside the table leaves the engine's sample count as it is.
    if (IsAntialiasingOption(option)) Service<Quality>().samples = samplesByOption[option];
}

void GraphicsSettingsDialog::OnChangeAntialiasing(int option) {
    Log::Info("OnChangeAntialiasing: {}", option);
    if (!IsAntialiasingOption(option)) return;
    // Stored first, because ApplyAntialiasing reads the option back from the settings.
    Settings().QualityAntialiasing.Set(option);
    ApplyAntialiasing();
}

void GraphicsSettingsDialog::OnChangeVSync(int count) {
    Log::Info("OnChangeVSync: {}", count);
    Service<Quality>().vSyncCount = count;
    Settings().QualityVSync.Set(count);
}

void GraphicsSettingsDialog::OnChangeShadows(int option) {
    Log::Info("OnChangeShadows: {}", option);
    Settings().QualityShadows.Set(option);
    // Announced after the value is stored, so that whoever reacts finds the new one.
    GameManager::ins->GraphicSettingsChanged();
}

void GraphicsSettingsDialog::OnChangeGraphics(int level) {
    Log::Info("OnChangeGraphics: {}", level);
    Service<Quality>().level = level;
    Settings().GraphicsQuality.Set(level);
}

void GraphicsSettingsDialog::SparksActive(bool on) {
    ShowWarningDialog();
    Settings().isEnabledSparks.Set(on);
}

void GraphicsSettingsDialog::PostEffectsActive(bool on) {
    ShowWarningDialog();
    Settings().isEnabledPostEffects.Set(on);
    GameManager::ins->GraphicSettingsChanged();
}

void GraphicsSettingsDialog::OnChangeFPSToggle(bool on) {
    Settings().isShowingFPS.Set(on);
    GameManager::ins->ShowFPS(on);
}

void GraphicsSettingsDialog::OnChangeCamDistanse(float metres) {
    // The fraction is dropped: 149.9 is stored as 149.
    Settings().CamFarDistanse.Set(static_cast<int>(metres));
}

void GraphicsSettingsDialog::ShowWarningDialog() {
    // exchange returns the old flag and sets it, so the first call shows the message and later
    // ones return.
    if (std::exchange(isShowedWarningMessage, true)) return;
    UIManager::ins->ShowMessage("Some changes will take effect after restarting the game");
}

} // namespace rz
