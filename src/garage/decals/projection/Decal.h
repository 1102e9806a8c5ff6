#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace rz {

class MeshRenderer;
struct Material;

// A projector, on the first child of a decal's root. It looks along +Z through the unit box of its own space, and
// its renderer shows what DecalBuilder cut out of the surfaces in there.
class Decal : public Component {
public:
    int orderLayer = 0;
    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<Material> material;
    // With no `pixels`, it shows nothing.
    Sprite sprite;
    // It ends where the surface has turned this far from the projector.
    float maxAngle = 90;
    // In its own units.
    float pushDistance = 0.009f;
    // As of the last DecalBuilder::Rescale.
    Matrix4 oldMatrix{0};
    Vector3 oldScale;

    void OnAttach() override;

    SceneObject& Root() const { return *Object().Parent(); }

    BOOST_DESCRIBE_CLASS(Decal, (Component), (orderLayer, meshRenderer, maxAngle, pushDistance), (), ())
};

} // namespace rz
