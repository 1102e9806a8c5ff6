#pragma once

#include <vector>

#include "garage/accessories/StringVariable.h"
#include "platform/scene/Component.h"

namespace rz {

class MeshRenderer;
struct Material;

// On the root of every accessory's template.
class AccessorySettings : public Component {
public:
    bool ContainsTag(const StringVariable& tag) const;
    // Draws each of its meshes, on the root and its direct children, a second time in the material; Deselect takes
    // that away.
    void Select(const std::shared_ptr<Material>& material);
    void Deselect();

    // Wears the car's material that the accessory's record names.
    Ref<MeshRenderer> mesh1;
    Ref<MeshRenderer> mesh2;
    std::vector<StringVariable> tags;

private:
    std::vector<Ref<SceneObject>> _highlights;

    BOOST_DESCRIBE_CLASS(AccessorySettings, (Component), (mesh1, mesh2, tags), (), ())
};

} // namespace rz
