#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Batcher;
class MeshRenderer;

// Draws the meshes under it that share a material as one, keeping the order of blended ones that touch. It finds out by
// itself which parts move, such as wheels or a decal that is being dragged, so one on a car's root is enough.
class BatchGroup final : public Component {
public:
    BatchGroup();
    ~BatchGroup() override;

    void OnEnable() override;
    void OnDisable() override;

    // Up to date with the objects under it.
    Batcher& Refreshed();

private:
    void Gather(const SceneObject& object, std::vector<Ref<MeshRenderer>>& members) const;

    // For a group that is seldom seen whole: only meshes in the same square of this size are joined.
    float _cellSize = 0;
    std::unique_ptr<Batcher> _batcher;
    unsigned _structure = 0;

    BOOST_DESCRIBE_CLASS(BatchGroup, (Component), (), (), (_cellSize))
};

} // namespace rz
