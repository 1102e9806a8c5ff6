#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace rz {

struct Material;

// The glare of a lamp. Its size on the screen follows its brightness, whatever the distance.
class LensFlare final : public Renderer {
public:
    void Submit(DrawList& list) override;

    // An additive material, such as "Flares/FrontFlare".
    std::shared_ptr<Material> flare;
    Color color = Colors::White;
    float brightness = 1;
    // Seen only from the side that its object's +Z points to.
    bool directed = false;

    BOOST_DESCRIBE_CLASS(LensFlare, (Renderer), (flare, color, brightness, directed), (), ())
};

} // namespace rz
