#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace rz {

// A panel that slides between two values of its local Y.
class PanelControl : public Component {
public:
    int id = 0;
    bool isActive = false;

    void Open();
    void TryClose();

private:
    void SlideTo(float position);

    Ref<SceneObject> panelTransform;
    float closePosition = 0;
    float openPosition = 0;
    Tween _slide;

    BOOST_DESCRIBE_CLASS(PanelControl, (Component), (id, isActive, Open, TryClose), (),
                         (panelTransform, closePosition, openPosition))
};

// Keeps at most one of its panels open. They are named by their ids.
class UIPanelsSelector : public Component {
public:
    void ChangePanelState(int number);
    void EnablePanel(int number);
    void DisablePanel(int number);

private:
    PanelControl& Panel(int number) const;

    std::vector<Ref<PanelControl>> panels;

    BOOST_DESCRIBE_CLASS(UIPanelsSelector, (Component), (ChangePanelState, EnablePanel, DisablePanel), (), (panels))
};

} // namespace rz
