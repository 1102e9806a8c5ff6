#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// After a click, dims its group and lets touches through it for a while.
class DelayedButton : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        SetReady(false);
        CallAfter(this, delayTime, [this] { SetReady(true); });
    }

private:
    void SetReady(bool ready) {
        canvasGroup->alpha = ready ? 1 : 0.4f;
        canvasGroup->takesTouches = ready;
    }

    Ref<CanvasGroup> canvasGroup;
    float delayTime = 5;

    BOOST_DESCRIBE_CLASS(DelayedButton, (Component), (), (), (canvasGroup, delayTime))
};

// As DelayedButton, but its group all but vanishes.
class PushDelayButton : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        SetReady(false);
        CallAfter(this, delayToPushAgain, [this] { SetReady(true); });
    }

private:
    void SetReady(bool ready) {
        canvasPanel->alpha = ready ? 1 : 0.05f;
        canvasPanel->interactable = canvasPanel->takesTouches = ready;
    }

    Ref<CanvasGroup> canvasPanel;
    float delayToPushAgain = 5;

    BOOST_DESCRIBE_CLASS(PushDelayButton, (Component), (), (), (canvasPanel, delayToPushAgain))
};

RZ_COMPONENT(DelayedButton);
RZ_COMPONENT(PushDelayButton);

} // namespace rz
