#pragma once

#include "platform/scene/Component.h"

namespace rz {

class ModelFile;
struct Material;

// <Model src="Cars/Coupe.glb"/>: makes the model's nodes children of its object, where <Node> can find them.
class Model final : public Component {
public:
    void OnBuild() override;

private:
    std::shared_ptr<ModelFile> _src;
    // When given, it takes the place of all the model's own.
    std::shared_ptr<Material> _material;

    BOOST_DESCRIBE_CLASS(Model, (Component), (), (), (_src, _material))
};

} // namespace rz
