#pragma once

#include "app/dialogs/Params.h"
#include "platform/scene/Component.h"

namespace rz {

class CanvasGroup;
class Label;

// A message that fades in, stays, fades out and destroys itself. It takes no touches and no back key.
class BaseScreenMessage : public Component {
public:
    float startDelay = 0;
    float hideDelay = 2;
    float showAnimationDuration = 1;
    float hideAnimationDuration = 1;

    void OnAttach() override;
    virtual void OnOpen(Action onClose, const Params& param);

private:
    void Fade(float to, float delay, float seconds, Action done);

    Ref<CanvasGroup> _canvasGroup;

    BOOST_DESCRIBE_CLASS(BaseScreenMessage, (Component),
                         (startDelay, hideDelay, showAnimationDuration, hideAnimationDuration), (), ())
};

// Names the part of the city that the player has entered.
class CityZoneSM : public BaseScreenMessage {
public:
    void OnOpen(Action onClose, const Params& param) override;

private:
    Ref<Label> text;

    BOOST_DESCRIBE_CLASS(CityZoneSM, (BaseScreenMessage), (), (), (text))
};

} // namespace rz
