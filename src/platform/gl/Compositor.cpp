/*
 * Builds each frame on the default framebuffer in a fixed order: clear, drawCameras, drawOverlays.
 * In the engine's Draw phase the result is presented; Capture runs the same steps but reads the
 * pixels back instead. Either way a new Gpu frame begins, so the draw counts restart.
 */
#include "platform/gl/Compositor.h"

#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

void TargetScreen() {
    const glm::ivec2 size = Screen::Size();
    Service<Gpu>().ResetState();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

} // namespace

Compositor::Compositor() {
    Engine::Current().At(Phase::Draw).Subscribe(this, &Compositor::Draw);
}

void Compositor::Compose() {
    Service<Gpu>().BeginFrame();
    TargetScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCameras.Raise();
    // Handlers of drawCameras may leave another framebuffer bound and other state set.
    TargetScreen();
    // The counts run on from BeginFrame, so the overlays' share is a difference: 40 draw calls
    // before and 52 after give 12.
    const Gpu::Counts before = Service<Gpu>().Drawn();
    drawOverlays.Raise();
    const Gpu::Counts after = Service<Gpu>().Drawn();
    _overlays = {after.drawCalls - before.drawCalls, after.triangles - before.triangles};
}

void Compositor::Draw() {
    Compose();
    Service<Display>().Present();
}

Bitmap Compositor::Capture() {
    // What has changed since the last frame has not been laid out yet.
    Engine::Current().At(Phase::Layout).Raise();
    Compose();
    TargetScreen();
    const glm::ivec2 size = Screen::Size();
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels());
    for (int pixel = 0; pixel < size.x * size.y; ++pixel) bitmap.Pixels()[pixel * 4 + 3] = 255;
    // glReadPixels gives the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

void Screen::Open() {
    Service<Gpu>();
    Service<Compositor>();
}

Bitmap Screen::Capture() {
    return Service<Compositor>().Capture();
}

} // namespace rz
