/*
 * Ties the lifetime of GL names to the context and sets the state that drawing starts from. A
 * GlObject makes its name at once, but its destructor only puts the name in a Bin that Gpu owns,
 * and BeginFrame empties that. The objects hold the Bin weakly, so once Gpu has gone they count as
 * empty and discard nothing.
 */
#include <malloc.h>

#include <mutex>
#include <vector>

#include "platform/display/Display.h"
#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"

namespace rz {

struct GlObject::Bin {
    std::mutex mutex;
    std::vector<std::pair<Kind, GLuint>> discarded;

    void Empty() {
        const std::scoped_lock lock(mutex);
        for (const auto& [kind, name] : discarded) {
            switch (kind) {
                case Kind::Texture: glDeleteTextures(1, &name); break;
                case Kind::Buffer: glDeleteBuffers(1, &name); break;
                case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
                case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
                case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
                case Kind::Program: glDeleteProgram(name); break;
                case Kind::Query: glDeleteQueries(1, &name); break;
            }
        }
        discarded.clear();
    }
};

GlObject::GlObject(Kind kind) : _kind(kind), _bin(Service<Gpu>()._bin) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
        case Kind::Query: glGenQueries(1, &_name); break;
    }
}

// After the swap `other` holds the old name, and its destructor discards it.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_bin, other._bin);
    return *this;
}

GlObject::~GlObject() {
    if (const auto bin = _bin.lock()) {
        const std::scoped_lock lock(bin->mutex);
        bin->discarded.emplace_back(_kind, _name);
    }
}

Gpu::Gpu() : _bin(std::make_shared<GlObject::Bin>()) {
    // The GL calls below need the context that this opens.
    Service<Display>();
#ifdef __GLIBC__
    // A software rasteriser takes and frees megabytes in every frame. Giving them back to the system each time
    // doubled the main thread's work.
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
    // Blocks under 2 MiB stay on the heap, which is trimmed only when more than 48 MiB lie free at
    // its top. Setting these also stops glibc from adapting both thresholds by itself.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Gpu::BeginFrame() {
    _bin->Empty();
    _counts = {};
}

void Gpu::ResetState() {
    for (const GLenum test : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) {
        glDisable(test);
    }
    // glClear obeys the masks and the scissor test, so Compose needs this reset before it clears.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void Gpu::Finish() {
    glFinish();
}

} // namespace rz
