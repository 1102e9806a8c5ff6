#pragma once

#include "platform/render/Renderer.h"

namespace rz {

struct Material;

// Lays its material on the ground straight below its object: the soft shadow under a car. However the object is
// turned, the patch covers what a level rectangle of `size` in its XZ plane would, and spreads and fades as it rises.
class Projector final : public Renderer {
public:
    void Submit(DrawList& list) override;

    std::shared_ptr<Material> material;
    Vector2 size{2.9f, 6.4f};
    // The height above the ground at which it has faded away.
    float range = 6;
    // What counts as ground. The body that it rides on never does; with no collider below, y = 0 is taken.
    LayerMask groundLayers = LayerMask::FromText("all -Car");

    BOOST_DESCRIBE_CLASS(Projector, (Renderer), (material, size, range, groundLayers), (), ())
};

} // namespace rz
