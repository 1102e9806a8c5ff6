#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class ButtonPosSaver;
class ControlsPanel;
class Slider;

// The controls of a free ride, alone or in a room: those for driving, or the photo camera's while that is on.
class GameplayControlDialog : public BasePanelDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override { Pause(); }
    void OnFrame() override;

    void Pause();
    // Pulls the permanent handbrake, or lets it go.
    void HandbrakeActive();
    void EnableCinematicCamera();
    void EnableCamConfigPanel();
    void EnablePhotoCamPanel();
    void OnChangeTransparency(float value);
    // For a player whose gamepad is gone.
    void UseButtons();

private:
    void ShowSteeringType();
    void ApplyHandbrake();
    void OnEnabledCinematicCamera(bool active);

    Ref<SceneObject> leftRightObj;
    Ref<SceneObject> steeringWheelObj;
    Ref<SceneObject> otherButtons;
    Ref<SceneObject> _noGamepadNote;
    Ref<ControlsPanel> controlsPanel;
    Ref<SceneObject> handbrakeEnabled;
    Ref<SceneObject> handbrakeDisabled;
    bool IsEnabledHandbrake = false;

    Ref<CanvasGroup> panelControls;
    Ref<CanvasGroup> panelCamera;
    Ref<SceneObject> configPanel;
    Ref<SceneObject> photoCamPanel;
    std::vector<Ref<ButtonPosSaver>> butttonsCamConfig;
    std::vector<Ref<ButtonPosSaver>> butttonsCamControll;
    std::vector<Ref<CanvasGroup>> canvasGroupsPhotoModeButtons;
    Ref<Slider> transpPhotoInterfaceSlider;

    BOOST_DESCRIBE_CLASS(GameplayControlDialog, (BasePanelDialog),
                         (Pause, HandbrakeActive, EnableCinematicCamera, EnableCamConfigPanel, EnablePhotoCamPanel,
                          OnChangeTransparency, UseButtons),
                         (),
                         (leftRightObj, steeringWheelObj, otherButtons, _noGamepadNote, controlsPanel, handbrakeEnabled,
                          handbrakeDisabled, IsEnabledHandbrake, panelControls, panelCamera, configPanel, photoCamPanel,
                          butttonsCamConfig, butttonsCamControll, canvasGroupsPhotoModeButtons,
                          transpPhotoInterfaceSlider))
};

} // namespace rz
