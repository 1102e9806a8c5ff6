/*
 * Draws the depths of the shadow casters as the sun sees them, and keeps the matrix that finds a
 * world position in that picture. Draw does it all in order: it renews the texture if the quality
 * asks for another size, places a box ahead of the eye, collects the casters through the callback
 * and draws them. Matrix, Covers and Bind then speak of the latest Draw.
 */
#include "platform/render/pipeline/ShadowMap.h"

#include "platform/gl/Gl.h"
#include "platform/gl/Texture.h"
#include "platform/render/Material.h"
#include "platform/render/Quality.h"
#include "platform/render/pipeline/MeshBuffers.h"
#include "platform/render/pipeline/Programs.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

// Half the width of the square that is covered, so shadows span 48 units.
constexpr float Radius = 24;
// How far towards the sun a caster may stand.
constexpr float Reach = 120;

} // namespace

void ShadowMap::Resize(int size) {
    _size = size;
    // Storage made by glTexStorage2D cannot change its size, so a new size needs a new texture and
    // framebuffer.
    _texture = GlObject(GlObject::Kind::Texture);
    Bind(Programs::ShadowUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    _framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Name(), 0);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

void ShadowMap::Draw(const View& eye, Vector3 toSun, const std::function<void(DrawList&)>& submit) {
    if (const int size = Service<Quality>().ShadowMapSize(); size != _size) Resize(size);

    // Moved in whole texels, or the edges of shadows would crawl.
    const Quaternion rotation = LookRotation(-toSun);
    const float texel = 2 * Radius / _size;
    // In the sun's own axes, where the texels lie, so the rounding below works along them. The
    // middle is 16.8 ahead of the eye.
    const Vector3 center = Inverse(rotation) * (eye.position + eye.Forward() * (Radius * 0.7f));
    const Lens lens{.orthographic = true,
                    .orthographicSize = Radius,
                    .nearClip = -Reach,
                    .farClip = Reach / 2,
                    .cullingMask = eye.cullingMask};
    const View view{lens, rotation * (glm::round(center / texel) * texel), rotation, {{}, Vector2(_size)}};
    const Matrix4 toClip = view.Matrix();
    // Clip space runs from -1 to 1; halving and adding a half brings it to 0..1.
    _matrix = Compose(Vector3(0.5f), {}, Vector3(0.5f)) * toClip;

    DrawList list(view, eye, DrawList::Purpose::Shadows);
    submit(list);

    Service<Gpu>().ResetState();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    _backFaces.Begin(view, this, true);
    for (const DrawList::Item* item : list.Sorted()) {
        const Material& material = *item->material;
        const bool cutout = material.blend == Blend::Cutout && material.texture;
        const auto& program = Service<Programs>().Use("Depth", cutout ? Programs::Cutout : 0);
        Shader::Set(program.model, toClip * item->matrix);
        if (cutout) {
            material.texture->Bind(Programs::ColorUnit, {Sampling::Filter::Mipmap, material.repeat});
            Shader::Set(program.material, Vector4(material.tiling, material.offset));
        }
        // Only the far sides cast: a lit surface then cannot shade itself, and the ground costs nothing.
        material.twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        // Two-sided surfaces cast with their near sides as well, so their depths are pushed back
        // to keep them from shading themselves.
        glPolygonOffset(material.twoSided ? 3 : 0, material.twoSided ? 16 : 0);
        // The reverse of what SurfacePass uses for an unflipped view, which makes culling drop the
        // sides that face the sun.
        glFrontFace(Mirrors(item->matrix) ? GL_CW : GL_CCW);
        if (!_backFaces.Draw(*item)) item->buffers->Draw(item->distant);
    }
}

} // namespace rz
