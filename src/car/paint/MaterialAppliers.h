#pragma once

#include "platform/scene/Component.h"

namespace rz {

class MeshRenderer;
class Projector;

// Small components that give a piece of a template a shared material when it is created.

class ApplyInteriorMaterial : public Component {
public:
    Ref<MeshRenderer> meshIterior;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ApplyInteriorMaterial, (Component), (meshIterior), (), ())
};

class ApplyShadowMaterial : public Component {
public:
    Ref<Projector> prj;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ApplyShadowMaterial, (Component), (prj), (), ())
};

// Leaves the material as it is when the address holds none.
class ResourceMaterialApplyer : public Component {
public:
    // Its object's own, unless it is given another.
    Ref<MeshRenderer> meshRenderer;
    std::string resourcePath;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ResourceMaterialApplyer, (Component), (meshRenderer, resourcePath), (), ())
};

} // namespace rz
