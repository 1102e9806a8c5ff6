#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// Marks the part of a window that is free of controls. CarFraming shows the car there.
class CarFrame : public UiComponent {
public:
    // That of the window which was opened last and is still open, in screen pixels.
    static std::optional<Rect> Current();

    void OnEnable() override;

private:
    BOOST_DESCRIBE_CLASS(CarFrame, (UiComponent), (), (), ())
};

} // namespace rz
