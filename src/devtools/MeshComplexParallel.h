#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

class Template;

// Tries out work on other threads: each colour's job picks a place in a 100 m cube, and the main thread, which alone
// may touch the scene, puts a copy of the template there in that colour, under this object.
class MeshComplexParallel : public Component {
public:
    std::vector<Color> listColors;
    std::shared_ptr<Template> prefabForInstance;

    void OnStart() override;
    // A thousand bright colours of every hue.
    void FillArray();

    BOOST_DESCRIBE_CLASS(MeshComplexParallel, (Component), (listColors, prefabForInstance, FillArray), (), ())
};

} // namespace rz
