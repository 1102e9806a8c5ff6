/*
 * Gives drawing tests a camera with a small square target and the means to judge what it draws. At
 * 64 pixels for 8 m, a metre is 8 pixels.
 */
#pragma once

#include "platform/gl/RenderTexture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace rz {

// A camera 10 m before the origin that sees 8 m by 8 m of the XY plane, on black.
class RenderTest : public EngineTest {
protected:
    static constexpr int Side = 64;

    RenderTest() {
        AddResource("Glass.material", R"(<Material lit="false" blend="Alpha"/>)");
        camera =
            Build(R"(<Camera position="0 0 -10" orthographic="true" orthographicSize="4"/>)").GetComponent<Camera>();
        camera->target = std::make_shared<RenderTexture>(Side, Side);
    }

    Bitmap Look() {
        Service<Gpu>().BeginFrame();
        camera->Render();
        return camera->target->Read();
    }

    // Draws the whole picture anew for each call, so keep a Look when probing many points of one
    // state.
    Color Seen(Vector3 point) {
        const glm::ivec3 pixel = camera->WorldToScreen(point);
        return Look().At(pixel.x, pixel.y);
    }

    static int DrawCalls() { return Service<Gpu>().Drawn().drawCalls; }

    Ref<Camera> camera;
};

// Compares red, green and blue by distance, about 10 steps of 255 in total, and ignores alpha.
MATCHER_P(Shows, rgb, "") {
    const Color gap = arg - Color::Rgb(rgb);
    *result_listener << arg.Hex();
    return glm::length(Vector3(gap.r, gap.g, gap.b)) < 0.04f;
}

// The mean difference of a channel, 0..255.
inline double Difference(const Bitmap& a, const Bitmap& b) {
    // Four bytes a pixel, so alpha counts too. Both pictures must have the same size.
    const int bytes = a.Width() * a.Height() * 4;
    double sum = 0;
    for (int i = 0; i < bytes; ++i) sum += std::abs(a.Pixels()[i] - b.Pixels()[i]);
    return sum / bytes;
}

} // namespace rz
