#pragma once

#include "platform/scene/Component.h"

namespace rz {

// The hydraulics' corner of the driving controls: a chooser, and one panel at a time.
class ControlsPanel : public Component {
public:
    void OnStart() override;

    // Offers the bed's buttons to a car that has one.
    void CheckBed();
    void HidePanels() { ShowOnly(_showPanelsPanel); }
    void ShowLifting() { ShowOnly(_liftingPanel); }
    void ShowJumping() { ShowOnly(_jumpingPanel); }
    void ShowBedControls() { ShowOnly(_bedPanel); }

private:
    void ShowOnly(Ref<SceneObject> panel);

    Ref<SceneObject> _showPanelsPanel;
    Ref<SceneObject> _liftingPanel;
    Ref<SceneObject> _jumpingPanel;
    Ref<SceneObject> _bedPanel;
    std::vector<Ref<SceneObject>> _bedButtons;

    BOOST_DESCRIBE_CLASS(ControlsPanel, (Component), (HidePanels, ShowLifting, ShowJumping, ShowBedControls), (),
                         (_showPanelsPanel, _liftingPanel, _jumpingPanel, _bedPanel, _bedButtons))
};

} // namespace rz
