#pragma once

#include <functional>

#include "platform/gl/RenderTexture.h"

namespace rz {

class ColorGrading;

// Takes the cameras' picture to the screen, by way of a texture if anything is to be done to it. A service.
class FinishPass {
public:
    struct Settings {
        int samples = 0;
        const ColorGrading* grading = nullptr;
    };

    // `paint` is given the texture to draw into, or null for the screen itself.
    void Draw(const Settings& settings, const std::function<void(RenderTexture*)>& paint);

private:
    std::unique_ptr<RenderTexture> _picture;
};

} // namespace rz
