#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// Cuts its children off at its edges, for the eye and for touches. A round picture is an Image with a radius.
class Mask : public UiComponent {
public:
    void AffectChildren(UiState& state) override;

private:
    BOOST_DESCRIBE_CLASS(Mask, (UiComponent), (), (), ())
};

} // namespace rz
