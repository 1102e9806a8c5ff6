#pragma once

#include "modes/world/BreakableProp.h"

namespace rz {

class MeshRenderer;
class Template;

// Gives way to loose pieces when it is hit.
class PhysicsPropSpawner : public BreakableProp {
public:
    std::shared_ptr<Template> propPrefab;
    Ref<MeshRenderer> currentMesh;
    // The prop is the parent of its object.
    bool hasParrent = false;

    void SpawnPrefab();

private:
    SceneObject& Prop() const override;
    void Break(Vector3 velocity) override;

    BOOST_DESCRIBE_CLASS(PhysicsPropSpawner, (BreakableProp), (propPrefab, currentMesh, hasParrent, SpawnPrefab), (),
                         ())
};

} // namespace rz
