#pragma once

#include "platform/core/Math.h"
#include "platform/gl/Gpu.h"
#include "platform/image/Bitmap.h"

namespace rz {

// How a texture is read. It is given at each use, so one picture can serve a window and a wall.
struct Sampling {
    enum class Filter {
        Nearest,
        Linear,
        // Linear within the nearest mipmap: half the cost of Trilinear.
        Mipmap,
        Trilinear,
    };

    Filter filter = Filter::Trilinear;
    bool repeat = false;

    bool operator==(const Sampling&) const = default;
};

// A picture for drawing, shared by whoever shows it. It may be made and destroyed on any thread, and goes to the
// GPU when it is first bound. There (0, 0) is its top left, and its colours are sRGB, MULTIPLIED BY ALPHA.
class Texture {
public:
    // A PNG or JPEG. Throws an Error that names the address.
    static std::shared_ptr<Texture> Load(std::string_view address);

    explicit Texture(Bitmap bitmap);
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    // Empty unless it was loaded.
    const std::string& Address() const { return _address; }

    // The rest is for the main thread.
    void Replace(Bitmap bitmap);
    // Leaves `unit` the active one.
    void Bind(int unit = 0, Sampling sampling = {}) const;

protected:
    Texture(int width, int height) : _width(width), _height(height) {}

    unsigned GlName() const { return _texture.Name(); }
    void ContentChanged() const { _hasMipmaps = false; }

private:
    void Upload() const;

    int _width;
    int _height;
    std::string _address;
    // A loaded texture lets go of this once it is uploaded, as it can read its file again.
    mutable Bitmap _bitmap;
    mutable GlObject _texture;
    mutable Sampling _sampling;
    mutable bool _hasMipmaps = false;
};

} // namespace rz
