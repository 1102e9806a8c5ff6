#pragma once

#include "platform/gl/Gpu.h"
#include "platform/render/DrawList.h"
#include "platform/render/pipeline/BackFaces.h"

namespace rz {

// The depths that the sun sees, over the part of the world just ahead of a view.
class ShadowMap {
public:
    // Leaves itself the target.
    void Draw(const View& eye, Vector3 toSun, const std::function<void(DrawList&)>& submit);
    void Bind(int unit) const;

    // From the world to the map's coordinates and depth, each 0..1.
    const Matrix4& Matrix() const { return _matrix; }
    bool Covers(const Bounds& bounds) const { return bounds.Transformed(_matrix).Overlaps({Vector3(0), Vector3(1)}); }
    float Texel() const { return 1.0f / _size; }

private:
    void Resize(int size);

    GlObject _texture;
    GlObject _framebuffer;
    int _size = 0;
    Matrix4 _matrix;
    BackFaces _backFaces;
};

} // namespace rz
