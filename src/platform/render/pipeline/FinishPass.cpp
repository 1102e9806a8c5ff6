/*
 * Lets the caller paint straight to the screen when there is neither multisampling nor grading.
 * Otherwise it has the picture painted into a texture of the screen's size, which is kept between
 * frames, and then draws that texture to the screen through the Finish shader.
 */
#include "platform/render/pipeline/FinishPass.h"

#include "platform/display/Screen.h"
#include "platform/gl/Gl.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/pipeline/Programs.h"
#include "platform/render/pipeline/Tone.h"
#include "platform/scene/Engine.h"

namespace rz {

void FinishPass::Draw(const Settings& settings, const std::function<void(RenderTexture*)>& paint) {
    const auto [samples, grading] = settings;
    if (samples <= 1 && !grading) {
        // Gives the texture's memory back while nothing needs it. Nothing is cleared on this path.
        _picture.reset();
        return paint(nullptr);
    }

    const glm::ivec2 size = Screen::Size();
    if (!_picture || _picture->Size() != Screen::Size() || _picture->Samples() != samples) {
        _picture = std::make_unique<RenderTexture>(size.x, size.y, samples);
    }
    _picture->BeginDrawing();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    paint(_picture.get());
    _picture->EndDrawing();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    _picture->Bind(Programs::ColorUnit, {Sampling::Filter::Nearest});
    // With samples but no grading, the plain variant runs and the grading uniforms are left unset.
    const Shader& shader = Service<Programs>().Use("Finish", grading ? Programs::Graded : 0);
    if (grading) {
        shader.Set("uGrade", Vector3(grading->contrast, grading->saturation, grading->vignette));
        shader.Set("uShadows", Tone::Rgb(grading->shadows));
        shader.Set("uHighlights", Tone::Rgb(grading->highlights));
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Service<Gpu>().CountDraw(1);
}

} // namespace rz
