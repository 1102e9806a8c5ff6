#pragma once

#include <span>

#include "platform/gl/Shader.h"

namespace rz {

// Lengths are in pixels of the target. The defaults leave the texture's own outline alone.
struct ShapeVertex {
    Vector2 position;
    Vector2 uv;
    // Multiplied by alpha.
    Vector4 color;
    // From the centre of the rounded rectangle, and how far inside the cut of a partly filled one.
    Vector2 local;
    float uncut = 1;
    // The same on every corner of a shape.
    float rim = 1e5f;
    Vector2 halfSize{1e3f};
    float radius = 0;
    float sharpness = 1;
};

// The program that draws the interface, with its vertex buffer.
class ShapeShader {
public:
    ShapeShader();

    // With the texture of unit 0. A negative height is for a target whose first row is its bottom, as the screen's is.
    void Draw(std::span<const ShapeVertex> triangles, Vector2 targetSize) const {
        DrawWith(_shader, triangles, targetSize);
    }
    // Only their colours, which a software rasteriser fills much faster.
    void DrawPlain(std::span<const ShapeVertex> triangles, Vector2 targetSize) const {
        DrawWith(_plainShader, triangles, targetSize);
    }

private:
    void DrawWith(const Shader& shader, std::span<const ShapeVertex> triangles, Vector2 targetSize) const;

    Shader _shader;
    Shader _plainShader;
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _buffer{GlObject::Kind::Buffer};
};

} // namespace rz
