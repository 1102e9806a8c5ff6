#pragma once

#include "platform/ui/UiComponent.h"

namespace rz {

// Fades or locks a widget with all that is under it.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    // Without it, touches and keys pass through to what lies behind.
    bool takesTouches = true;
    // Without it, its controls still stop touches, but do nothing.
    bool interactable = true;

    void Affect(UiState& state) override;

private:
    BOOST_DESCRIBE_CLASS(CanvasGroup, (UiComponent), (alpha, takesTouches, interactable), (), ())
};

} // namespace rz
