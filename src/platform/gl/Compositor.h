#pragma once

#include "platform/core/Event.h"
#include "platform/gl/Gpu.h"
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

    // What the overlays of the last frame drew: the interface, apart from the world.
    Gpu::Counts OverlaysDrawn() const { return _overlays; }

private:
    void Compose();
    void Draw();

    Gpu::Counts _overlays;
};

} // namespace rz
