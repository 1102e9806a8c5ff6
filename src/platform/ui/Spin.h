#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// Keeps its widget turning, for the eye only and at no cost while it is not drawn.
class Spin : public UiComponent {
public:
    void AffectDrawing(UiState& state) override;

private:
    float _degreesPerSecond = 360;

    BOOST_DESCRIBE_CLASS(Spin, (UiComponent), (), (), (_degreesPerSecond))
};

} // namespace rz
