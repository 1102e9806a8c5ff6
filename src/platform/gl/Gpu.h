#pragma once

#include <memory>

namespace rz {

// Owns the name of one GL object. It may be destroyed on any thread, and after its context: the object itself
// is deleted on the main thread, before the next drawn frame.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Query };

    GlObject() = default;
    // Main thread only. Opens the display if nothing has yet.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const { return _name; }
    // False when empty, and once the context that made it is gone.
    explicit operator bool() const { return !_bin.expired(); }

private:
    friend class Gpu;
    struct Bin;

    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    std::weak_ptr<Bin> _bin;
};

// The GL context as the engine sees it. A service; making it opens the display.
class Gpu {
public:
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    Gpu();

    // Whoever issues a draw call reports it.
    void CountDraw(int triangles) {
        ++_counts.drawCalls;
        _counts.triangles += triangles;
    }
    // Since the last drawn frame began.
    Counts Drawn() const { return _counts; }

    void BeginFrame();
    // What every piece of drawing code may expect on entry: no blending, culling, depth test or scissor, and
    // all writes allowed.
    void ResetState();
    // Waits for all that was drawn; for measuring.
    void Finish();

private:
    friend class GlObject;

    std::shared_ptr<GlObject::Bin> _bin;
    Counts _counts;
};

} // namespace rz
