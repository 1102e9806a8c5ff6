#pragma once

#include "platform/gl/Texture.h"

namespace rz {

// A texture that is drawn into, with a 24-bit depth buffer. Like any texture it has its top row first, so
// whoever draws into it has clip-space y = -1 at the top. Main thread only.
class RenderTexture final : public Texture {
public:
    // Throws an Error for a size that no picture can have.
    RenderTexture(int width, int height, int samples = 1);

    // Makes it the target, with a viewport over all of it.
    void BeginDrawing();
    // Makes what was drawn readable.
    void EndDrawing();

    // With straight alpha.
    Bitmap Read();

    int Samples() const { return _samples; }

private:
    void Create();

    int _samples;
    GlObject _framebuffer;
    GlObject _depth;
    GlObject _sampledFramebuffer;
    GlObject _sampledColor;
};

} // namespace rz
