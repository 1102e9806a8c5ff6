#pragma once

#include "platform/core/Event.h"
#include "platform/image/Bitmap.h"

namespace rz {

// Puts a frame together: the cameras, then the overlays. A service; it opens the display only when it first draws.
class Compositor final : public Tracked {
public:
    Compositor();

    // Draws the present state without showing it.
    Bitmap Capture();

    // For the renderer; the screen has been cleared to black.
    Event<> drawCameras;
    // Raised with the screen as the target, a viewport over all of it, and the state of Gpu::ResetState.
    Event<> drawOverlays;

private:
    void Compose();
    void Draw();
};

} // namespace rz
