#pragma once

#include "platform/scene/Component.h"

namespace rz {

class CanvasGroup;

// Dims the bed buttons that the player's car cannot use.
class BedButtonsActivator : public Component {
public:
    Ref<CanvasGroup> frame1;
    Ref<CanvasGroup> frame2;
    Ref<CanvasGroup> frame3;
    Ref<CanvasGroup> frame4;
    Ref<CanvasGroup> spin;

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(BedButtonsActivator, (Component), (frame1, frame2, frame3, frame4, spin), (), ())
};

} // namespace rz
