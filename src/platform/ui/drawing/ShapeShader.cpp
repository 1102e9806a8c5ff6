/*
 * Draws triangles whose fragments work out a rounded rectangle for themselves, so that edges are
 * smooth at any size without a picture of the shape. The constructor describes the vertex layout
 * once; DrawWith then uploads the triangles and draws them with either program, both of which
 * share the vertex shader.
 */
#include "platform/ui/drawing/ShapeShader.h"

#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

// The sign of the target's size picks the direction of an axis. With a height of -200, y 0 lands
// at 1, the top of the screen, and y 200 at -1; with +200 it is the other way round.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 localUncutRim;
layout(location = 3) in vec4 halfRadiusSharpness;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;
out vec3 place;
flat out vec4 box;
flat out float rim;
void main() {
    gl_Position = vec4(positionAndUv.xy * 2.0 / targetSize - sign(targetSize), 0.0, 1.0);
    uv = positionAndUv.zw;
    tint = color;
    place = localUncutRim.xyz;
    rim = localUncutRim.w + 0.5;
    box = vec4(halfRadiusSharpness.xy - halfRadiusSharpness.z, halfRadiusSharpness.zw);
})";

// The distance to the outline is negative inside. At a sharpness of 1 the cover runs from 0 to 1
// across one pixel: 0.5 on the outline, 0.25 a quarter pixel beyond it. The rim empties what lies
// deeper than its width, and the third value of place cuts a partly filled shape. A sharpness
// below 1 widens the edge and smooths its ends, as a shadow needs.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
in vec3 place;
flat in vec4 box;
flat in float rim;
out vec4 result;
void main() {
    vec2 beyond = abs(place.xy) - box.xy;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - box.z;
    float cover = clamp(min(0.5 - outside * box.w, min(outside + rim, place.z)), 0.0, 1.0);
    result = texture(picture, uv) * tint * (box.w < 1.0 ? cover * cover * (3.0 - 2.0 * cover) : cover);
})";

constexpr const char* plainSource = R"(
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
})";

} // namespace

ShapeShader::ShapeShader() : _shader(vertexSource, fragmentSource), _plainShader(vertexSource, plainSource) {
    // The attributes below read a vertex as four Vector4s in the order of its fields. This catches
    // a field added or removed, but not two that change places.
    static_assert(sizeof(ShapeVertex) == 4 * sizeof(Vector4));
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                              reinterpret_cast<const void*>(attribute * sizeof(Vector4)));
    }
    glBindVertexArray(0);
}

void ShapeShader::DrawWith(const Shader& shader, std::span<const ShapeVertex> triangles, Vector2 targetSize) const {
    shader.Use();
    shader.Set("targetSize", targetSize);
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    // The whole buffer is given anew for each draw, so nothing of the last one is kept.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    glBindVertexArray(0);
    Service<Gpu>().CountDraw(static_cast<int>(triangles.size() / 3));
}

} // namespace rz
