/*
 * Draws into a texture through a framebuffer that is made at the first BeginDrawing. With
 * multisampling there are two framebuffers: drawing goes to renderbuffers, and EndDrawing resolves
 * their colour into the texture. The texture therefore shows new drawing only after EndDrawing.
 * Its colours are taken as premultiplied, and Read divides the alpha out again.
 */
#include "platform/gl/RenderTexture.h"

#include "platform/core/Error.h"
#include "platform/gl/Gl.h"

namespace rz {

RenderTexture::RenderTexture(int width, int height, int samples) : Texture(width, height), _samples(samples) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::MaxSide) {
        throw Error("A render texture cannot be {} by {}", width, height);
    }
}

void RenderTexture::Create() {
    // Binding makes the GL texture and, as there is no bitmap, gives it storage without content.
    // The attachment below needs that storage.
    Bind(0, {Sampling::Filter::Linear});
    glBindTexture(GL_TEXTURE_2D, 0);
    _framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);

    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 where the GPU allows 4 gives 4; asking for 1 gives 0, which is plain storage.
    const int samples = _samples > 1 ? std::min(_samples, most) : 0;
    const auto attach = [&](GLenum format, GLenum attachment) {
        GlObject buffer(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
        return buffer;
    };
    if (samples > 0) {
        _sampledFramebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer.Name());
        _sampledColor = attach(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to the framebuffer bound last, the multisampled one if there is one, since that is
    // where drawing happens.
    _depth = attach(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The GPU cannot draw into a texture of {} by {}", Width(), Height());
    }
}

void RenderTexture::BeginDrawing() {
    if (!_framebuffer) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, (_sampledFramebuffer ? _sampledFramebuffer : _framebuffer).Name());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::EndDrawing() {
    ContentChanged();
    if (!_sampledFramebuffer) return;
    // The scissor test would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTexture::Read() {
    Bitmap bitmap(Width(), Height());
    // Nothing has been drawn yet, so there is no framebuffer to read.
    if (!_framebuffer) return bitmap;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels());
    std::uint8_t* pixel = bitmap.Pixels();
    for (int left = Width() * Height(); left > 0; --left, pixel += 4) {
        // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise 64 at alpha 128 becomes
        // 127; a channel above its alpha is held at 255.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
    }
    return bitmap;
}

} // namespace rz
