/*
 * Draws the items of one view with a shader chosen for each from the features it needs. The
 * constructor turns the lamps into shader values once, sorted by distance. Draw then sets the
 * state, picks the features from the material, the lamps that reach the item and the shadow map,
 * and takes the program for them. The values of the view go to a program only on its first use in
 * the pass, those of the material and the item on every draw. The view, lighting and shadow map
 * are held by reference or pointer and must outlive the pass.
 */
#include "platform/render/pipeline/SurfacePass.h"

#include "platform/gl/Gl.h"
#include "platform/render/Material.h"
#include "platform/render/Quality.h"
#include "platform/render/Sky.h"
#include "platform/render/pipeline/BackFaces.h"
#include "platform/render/pipeline/Reflections.h"
#include "platform/render/pipeline/ShadowMap.h"
#include "platform/render/pipeline/Tone.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

constexpr size_t MostLamps = 4;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

Bounds ReachOf(const Light& light) {
    const Vector3 position = light.Object().Position();
    Bounds sphere{position - light.range, position + light.range};
    if (light.type == LightType::Point || light.spotAngle >= 180) return sphere;
    // A cone narrower than a half turn fits a box much smaller than the sphere: a range of 10 and
    // an angle of 60 give a half width of 5. The box starts at the lamp and runs along its forward
    // axis before it is turned into the world.
    const float width = light.range * glm::sin(glm::radians(light.spotAngle / 2));
    return Bounds{{-width, -width, 0}, {width, width, light.range}}.Transformed(
        Compose(position, light.Object().Rotation()));
}

float EmissionShare(const Material& material, const Ambience& ambience) {
    // Things that glow only at night follow the sky's night, and stay dark where there is no sky.
    return !material.nightOnly ? 1 : ambience.sky ? ambience.sky->Look().night : 0;
}

} // namespace

SurfacePass::SurfacePass(const View& view, const Lighting& lighting, const ShadowMap* shadows, BackFaces* backFaces)
    : _view(view), _lighting(lighting), _shadows(shadows), _backFaces(backFaces) {
    for (const Light* light : lighting.lamps) {
        const bool spot = light->type == LightType::Spot;
        // No cosine is as low as -2, so no direction falls outside a point light.
        const float edge = spot ? glm::cos(glm::radians(light->spotAngle / 2)) : -2;
        const Vector3 color = Tone::Linear(light->color) * light->intensity * lighting.ambience.exposure;
        // Positions are taken from the eye, which is also what the sorting below measures. The
        // floor of 1e-4 avoids a division by zero for a spot with no width, whose edge is 1.
        _lamps.push_back(
            {ReachOf(*light),
             {Vector4(light->Object().Position() - view.position, 1 / (light->range * light->range)),
              Vector4(light->Object().Forward(), edge), Vector4(color, spot ? 1.4f / std::max(1 - edge, 1e-4f) : 1)}});
    }
    std::ranges::stable_sort(_lamps, {}, [](const Lamp& lamp) { return glm::length(Vector3(lamp.values[0])); });
}

std::vector<Vector4> SurfacePass::LampsOn(const Bounds& bounds) const {
    std::vector<Vector4> values;
    for (const Lamp& lamp : _lamps) {
        // Each lamp fills three vectors, so this stops at twelve. As the lamps are sorted, the
        // ones left out are the farthest from the eye, not from the item.
        if (values.size() == MostLamps * 3) break;
        if (lamp.reach.Overlaps(bounds)) values.insert(values.end(), lamp.values.begin(), lamp.values.end());
    }
    return values;
}

unsigned SurfacePass::FeaturesOf(const Material& material) const {
    unsigned features = 0;
    const auto add = [&](Programs::Feature feature, bool wanted) { features |= wanted ? feature : 0u; };
    add(Programs::Textured, material.texture != nullptr);
    add(Programs::WorldMapped, material.worldMapped);
    add(Programs::Cutout, material.blend == Blend::Cutout);
    add(Programs::Blended, material.IsBlended());
    add(Programs::Fogged, material.fog && _lighting.ambience.fog);
    // A night-only map by day costs no texture read, as the feature is left out while its share is
    // 0.
    add(Programs::EmissionMapped, material.emissionMap && EmissionShare(material, _lighting.ambience) > 0);
    // The features below matter only to lit surfaces; leaving them out spares unlit ones needless
    // shader variants.
    if (!material.lit) return features;
    add(Programs::Lit, true);
    add(Programs::Specular, material.metallic > 0 || material.specular > 0);
    add(Programs::Coated, material.coat > 0);
    add(Programs::Deep, material.depth > 0);
    add(Programs::Flaked, material.flakes > 0);
    return features;
}

void SurfacePass::SetView(const Shader& shader) const {
    const Ambience& ambience = _lighting.ambience;
    const float exposure = ambience.exposure;
    const float fogEnd = std::min(ambience.fogEnd, _view.farClip);
    // Keeps the start below the end, so the division below has a positive span. With a far clip of
    // 100, a fog end of 300 and a start of 80, the fog runs from 60 to 100.
    const float fogStart = std::min(ambience.fogStart, fogEnd * 0.6f);
    shader.Set("uViewProjection", _view.Matrix());
    shader.Set("uEye", _view.position);
    // The dot product with an offset from the eye gives the share of fog directly: with fog from
    // 60 to 100, a depth of 80 gives 0.5.
    shader.Set("uFogPlane", Vector4(_view.Forward(), -fogStart) / (fogEnd - fogStart));
    shader.Set("uFogColor", Tone::Rgb(ambience.fogColor));
    shader.Set("uToSun", _lighting.toSun);
    shader.Set("uSunLight", _lighting.sunLight * exposure);
    // Needs a sky, which ViewPainter supplies when the ambience has none.
    shader.Set("uBaked", Vector2(4 * ambience.sky->Look().night * exposure, _lighting.bakedSun));
    shader.Set("uLampFill", Tone::Linear(ambience.lampFill) / 4.0f);
    shader.Set("uAmbientSky", Tone::Linear(ambience.ambientSky) * exposure);
    shader.Set("uAmbientEquator", Tone::Linear(ambience.ambientEquator) * exposure);
    shader.Set("uAmbientGround", Tone::Linear(ambience.ambientGround) * exposure);
    shader.Set("uReflectionScale", ambience.reflectionIntensity * exposure);
    if (!_shadows) return;
    shader.Set("uShadowMatrix", _shadows->Matrix());
    shader.Set("uShadowTexel", _shadows->Texel());
}

void SurfacePass::SetMaterial(const Programs::Program& program, const Material& material, unsigned features) const {
    const Color color =
        Lerp(Colors::White.WithAlpha(material.color.a), material.color, material.colorStrength) * material.tintColor;
    const Vector3 emission = Tone::Rgb(material.emission) * EmissionShare(material, _lighting.ambience);
    // The sun's highlight widens with the roughness, and dims as it does.
    const float width = std::max(material.roughness * material.roughness, 0.02f);
    // The last vector holds the sun's highlight. A roughness of 0.5 gives a width of 0.25, a
    // sharpness of 9.6 and a strength of 2.56; at 0.2 the strength would be 100 and is held at 30.
    const Vector4 values[] = {
        {Tone::Rgb(color), Clamp01(color.a * material.opacity)},
        {material.tiling, material.offset},
        {Tone::Linear(material.specColor) * material.specular, material.metallic},
        {material.emissionMap && !(features & Programs::EmissionMapped) ? Vector3(0) : emission, material.diffuse},
        {material.coat, material.depth, material.flakes, material.blend == Blend::Additive ? 0 : 1},
        {0.6f / (width * width), std::min(0.16f / (width * width), 30.0f), 1 - material.roughness, 0},
    };
    glUniform4fv(program.material, std::size(values), &values[0].x);

    const auto filter = Service<Quality>().level > 0 ? Sampling::Filter::Trilinear : Sampling::Filter::Mipmap;
    if (material.texture) material.texture->Bind(Programs::ColorUnit, {filter, material.repeat});
    if (features & Programs::EmissionMapped)
        material.emissionMap->Bind(Programs::EmissionUnit, {filter, material.repeat});
    if (!(features & (Programs::Specular | Programs::Coated))) return;
    const Reflections& reflections =
        _lighting.reflections ? *_lighting.reflections : _lighting.ambience.sky->GetReflections();
    if (features & Programs::Specular) reflections.Bind(Programs::BaseReflectionUnit, material.roughness);
    // The coat is smooth whatever lies under it, so it reads the sharpest picture from a unit of
    // its own.
    if (features & Programs::Coated) reflections.Bind(Programs::CoatReflectionUnit, 0);
}

void SurfacePass::SetState(const DrawList::Item& item) const {
    const Material* material = item.material;
    Switch(GL_DEPTH_TEST, item.stage != DrawList::Stage::Overlay);
    glDepthFunc(GL_LEQUAL);
    // Blended items are tested against the depths but leave none, or they would hide others drawn
    // after them.
    glDepthMask(item.stage < DrawList::Stage::Blended);
    Switch(GL_BLEND, !material || material->IsBlended());
    // Colours count as already multiplied by alpha: with an alpha of 0 they simply add, with 1
    // they cover.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, material && !material->twoSided);
    // A mirroring matrix and a flipped view each reverse the winding, and together they cancel
    // out.
    glFrontFace(Mirrors(item.matrix) == _view.flipped ? GL_CW : GL_CCW);
    Switch(GL_POLYGON_OFFSET_FILL, material && material->onSurface);
    glPolygonOffset(-1, -4);
}

void SurfacePass::Draw(const DrawList::Item& item) {
    SetState(item);
    if (item.draw) {
        // Custom drawing must not alter the vertex array of the mesh drawn before it.
        glBindVertexArray(0);
        Guard(item.draw);
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    const Material& material = *item.material;
    if (material.blend == Blend::Additive && EmissionShare(material, _lighting.ambience) == 0) return;
    // Baked shadows stand in for the shadow map, so with both the ground would be darkened twice.
    if (material.bakedShadow && (!_lighting.bakedSun || _shadows)) return;
    unsigned features = FeaturesOf(material);
    const std::vector<Vector4> lamps = material.lit ? LampsOn(item.bounds) : std::vector<Vector4>();
    if (!lamps.empty()) features |= Programs::LampLit;
    // Items outside the map's box have no depths to compare with, and use the cheaper program.
    if (material.lit && _shadows && _shadows->Covers(item.bounds)) {
        features |= Programs::Shadowed | (_lighting.shadows == LightShadows::Soft ? Programs::SoftShadowed : 0);
        _shadows->Bind(Programs::ShadowUnit);
    }

    const Programs::Program& program = Service<Programs>().Use("Surface", features);
    // Uniforms stay with their program, so once per pass is enough. This must follow Use, as they
    // are set on the current program.
    if (std::ranges::find(_prepared, &program) == _prepared.end()) {
        _prepared.push_back(&program);
        SetView(program);
    }
    SetMaterial(program, material, features);
    Shader::Set(program.model, item.matrix);
    Shader::Set(program.normalMatrix, Matrix4(NormalMatrix(item.matrix)));
    if (!lamps.empty()) {
        glUniform4fv(program.lamps, static_cast<GLsizei>(lamps.size()), &lamps[0].x);
        Shader::Set(program.lampCount, static_cast<int>(lamps.size() / 3));
    }
    // Falls back to the whole mesh when there is no BackFaces or it did not draw the item.
    if (!_backFaces || !_backFaces->Draw(item)) item.buffers->Draw(item.distant);
}

} // namespace rz
