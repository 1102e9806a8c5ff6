#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace rz {

class MeshRenderer;
class Texture;
struct Material;

// On the root of every rim's template.
class RimSettings : public Component {
public:
    // The material itself is given this rim's texture, or none.
    void SetMaterial(Ref<MeshRenderer> mesh, const std::shared_ptr<Material>& mat) const;

    Ref<MeshRenderer> rimMesh;
    // Takes the second rim colour; a rim may have none.
    Ref<MeshRenderer> rimAltMesh;
    std::shared_ptr<Texture> rimTexture;

    BOOST_DESCRIBE_CLASS(RimSettings, (Component), (rimMesh, rimAltMesh, rimTexture), (), ())
};

} // namespace rz
