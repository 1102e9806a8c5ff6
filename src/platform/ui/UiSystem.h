#pragma once

#include "platform/ui/PointerRouter.h"

namespace rz {

class Canvas;

// The service that knows the enabled canvases, and runs their input, layout and drawing in each frame.
class UiSystem final : public Tracked {
public:
    UiSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // The canvases under no other widget, from back to front.
    std::vector<Canvas*> Roots() const;
    void LayOut();

    Event<Widget&> clicked;
    PointerRouter router;

private:
    std::vector<Ref<Canvas>> _canvases;
    bool _layingOut = false;
};

} // namespace rz
