#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace rz {

class Template;

// Puts a copy of a template in the place of each listed object, under the same parent and in the same local pose.
class PrefabReplacer : public Component {
public:
    std::shared_ptr<Template> prefab;
    std::vector<Ref<SceneObject>> replaceObjects;

    void Replace();

    BOOST_DESCRIBE_CLASS(PrefabReplacer, (Component), (prefab, replaceObjects, Replace), (), ())
};

} // namespace rz
