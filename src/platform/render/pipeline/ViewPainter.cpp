/*
 * Paints one view into a texture or onto the screen. The callback is asked for items twice, once
 * for the shadow map and once for the picture, and loose triangles join the second list as meshes.
 * The sorted items are then drawn through the occlusion step and a SurfacePass, with the sky
 * slipped in between the solid and the blended ones. The shadow map leaves its own target bound,
 * so it has to come before Begin.
 */
#include "platform/render/pipeline/ViewPainter.h"

#include "platform/display/Screen.h"
#include "platform/gl/Gl.h"
#include "platform/gl/RenderTexture.h"
#include "platform/render/Sky.h"
#include "platform/render/pipeline/SurfacePass.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

void Begin(const View& view, RenderTexture* target) {
    Service<Gpu>().ResetState();
    target ? target->BeginDrawing() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Vector2 whole = target ? target->Size() : Screen::Size();
    const glm::ivec2 size = view.viewport.size;
    const glm::ivec2 corner(view.viewport.position.x,
                            target ? view.viewport.position.y : whole.y - view.viewport.End().y);
    glViewport(corner.x, corner.y, size.x, size.y);
    if (view.clear == ClearMode::Nothing) return;

    // glClear ignores the viewport, so only the scissor protects the rest of the target.
    if (view.viewport.size != whole) glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    const Color color = view.background * view.background.a;
    glClearColor(color.r, color.g, color.b, view.background.a);
    glClear(GL_DEPTH_BUFFER_BIT | (view.clear == ClearMode::Depth ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void ViewPainter::Paint(View view, Lighting lighting, const std::function<void(DrawList&)>& submit,
                        RenderTexture* target) {
    view.flipped = target != nullptr;
    // Read before the studio sky is filled in, so that one gives light and reflections but is not
    // drawn.
    Sky* sky = view.clear == ClearMode::Sky ? lighting.ambience.sky.get() : nullptr;
    if (!lighting.ambience.sky) {
        if (!_studio) _studio = Sky::Load("Skies/Studio");
        lighting.ambience.sky = _studio;
    }

    const bool shadowed = lighting.shadows != LightShadows::None;
    if (shadowed) _shadowMap.Draw(view, lighting.toSun, submit);
    DrawList list(view, view, DrawList::Purpose::Picture);
    submit(list);
    AddLooseTriangles(list);

    Begin(view, target);
    _backFaces.Begin(view, target);
    SurfacePass pass(view, lighting, shadowed ? &_shadowMap : nullptr, &_backFaces);
    _occlusion.Begin(list, target);
    bool tested = false;
    for (const DrawList::Item* item : list.Sorted()) {
        // Runs once, when the solid items have left their depths and before the first blended one.
        // Without blended items it runs after the loop.
        if (item->stage >= DrawList::Stage::Blended && !std::exchange(tested, true)) _occlusion.TestHidden();
        // Late enough that solid items cover most of the sky's cost, early enough that it shows
        // through blended ones.
        if (sky && item->stage >= DrawList::Stage::Blended) DrawSky(view, *std::exchange(sky, nullptr));
        _occlusion.Draw(*item, [&] { pass.Draw(*item); });
    }
    if (!tested) _occlusion.TestHidden();
    if (sky) DrawSky(view, *sky);
    Service<Gpu>().ResetState();
}

void ViewPainter::AddLooseTriangles(DrawList& list) {
    size_t used = 0;
    for (const auto& [material, mesh] : list.LooseTriangles()) {
        if (mesh.indices.empty()) continue;
        // Buffers are kept from one painting to the next, and only added when more are needed than
        // before.
        if (used == _looseBuffers.size()) _looseBuffers.emplace_back();
        PackedMesh packed;
        packed.Append(mesh);
        _looseBuffers[used].Upload(packed);
        list.Add(_looseBuffers[used++], *material, Matrix4(1), mesh.ComputeBounds());
    }
}

void ViewPainter::DrawSky(const View& view, Sky& sky) {
    View centered = view;
    // The sky stays centred on the eye, so moving never brings it closer.
    centered.position = {};
    centered.orthographic = false;
    const auto draw = [&](const Mesh& mesh, const Texture* texture, Sampling sampling, unsigned features) {
        if (texture) texture->Bind(Programs::ColorUnit, sampling);
        const auto& program = Service<Programs>().Use("Sky", features | (texture ? Programs::Textured : 0));
        Shader::Set(program.model, centered.Matrix());
        mesh.Buffers().Draw();
    };

    Service<Gpu>().ResetState();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky leaves no depths, so the blended items after it are tested against solid ones alone.
    glDepthMask(GL_FALSE);
    draw(sky.Dome(), sky.CloudTexture(), {Sampling::Filter::Linear, true}, 0);
    if (sky.Lights().Data().indices.empty()) return;
    if (!_disc) _disc = Texture::Load("Skies/Disc.png");
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draw(sky.Lights(), _disc.get(), {}, Programs::Blended);
}

} // namespace rz
