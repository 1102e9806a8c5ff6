/*
 * Declares the graphics dialog, whose handlers each take the new value of one control.
 * ApplyAntialiasing is static, as it needs only the settings and the engine and runs without an
 * open dialog.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Slider;
class Toggle;
class TogglePanel;

class GraphicsSettingsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;

    // Gives the engine the stored anti-aliasing, as the game starts.
    static void ApplyAntialiasing();

    // The first four handlers are subscribed in OnOpen; the other four are bound through the
    // description below.
    void OnChangeAntialiasing(int option);
    void OnChangeVSync(int count);
    void OnChangeShadows(int option);
    void OnChangeGraphics(int level);
    void SparksActive(bool on);
    void PostEffectsActive(bool on);
    void OnChangeFPSToggle(bool on);
    void OnChangeCamDistanse(float metres);

private:
    void ShowWarningDialog();

    Ref<TogglePanel> _quality;
    Ref<TogglePanel> AntiAliasing;
    Ref<TogglePanel> Shadows;
    Ref<TogglePanel> VSync;
    Ref<Toggle> sparksToggle;
    Ref<Toggle> postEffectsToggle;
    Ref<Toggle> FPSToggle;
    Ref<Slider> camDistanseSlider;
    // Belongs to this instance, so a newly created dialog warns once more.
    bool isShowedWarningMessage = false;

    BOOST_DESCRIBE_CLASS(GraphicsSettingsDialog, (BasePopUpDialog),
                         (SparksActive, PostEffectsActive, OnChangeFPSToggle, OnChangeCamDistanse), (),
                         (_quality, AntiAliasing, Shadows, VSync, sparksToggle, postEffectsToggle, FPSToggle,
                          camDistanseSlider))
};

} // namespace rz
