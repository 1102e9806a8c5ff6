#pragma once

#include <vector>

#include "garage/accessories/StringVariable.h"
#include "platform/scene/Component.h"

namespace rz {

class MeshRenderer;

// On the root of every accessory's template.
class AccessorySettings : public Component {
public:
    bool ContainsTag(const StringVariable& tag) const;
    // TODO(AccessoriesManager): add Select and Deselect, which show its selectorMaterial over the meshes.

    // Wears the car's material that the accessory's record names.
    Ref<MeshRenderer> mesh1;
    Ref<MeshRenderer> mesh2;
    std::vector<StringVariable> tags;

    BOOST_DESCRIBE_CLASS(AccessorySettings, (Component), (mesh1, mesh2, tags), (), ())
};

} // namespace rz
