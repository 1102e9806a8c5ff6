#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace rz {

struct Material;

// A ribbon through points, turned to face the camera. The texture's x runs along it.
class LineRenderer final : public Renderer {
public:
    void Submit(DrawList& list) override;

    std::shared_ptr<Material> material;
    std::vector<Vector3> points;
    // Otherwise the points are in its object's space.
    bool worldSpace = false;
    bool loop = false;
    // In metres, or in 720ths of the picture's height.
    float width = 0.02f;
    bool widthInPixels = false;
    Color color = Colors::White;

    BOOST_DESCRIBE_CLASS(LineRenderer, (Renderer), (material, points, worldSpace, loop, width, widthInPixels, color),
                         (), ())
};

} // namespace rz
