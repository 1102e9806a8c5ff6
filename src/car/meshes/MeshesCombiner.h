#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace rz {

struct Material;
class MeshRenderer;

// Merges meshes into one. The parts keep their world positions as the merged mesh's own coordinates, so a target away
// from the origin draws them shifted by its own pose.
class MeshesCombiner : public Component {
public:
    // Gives the target one renderer of the merged mesh in `mat`; the sources are left as they are.
    static void CombineMeshesToObject(SceneObject& finalTransform, const std::vector<Ref<MeshRenderer>>& meshes,
                                      std::shared_ptr<Material> mat);
    // Merges the meshes that these objects show into one new object under `frame`, at its origin, which draws them
    // where they were. A renderer of its own stands for each way of drawing among them (material, shadows and
    // distances), the first on the object and the others on children. Inactive objects are left out; with nothing
    // to draw, nothing is made.
    static Ref<SceneObject> Combine(const std::vector<Ref<SceneObject>>& objects, SceneObject& frame);

    BOOST_DESCRIBE_CLASS(MeshesCombiner, (Component), (), (), ())
};

// When it starts, draws its own mesh and those of its active descendants as one, and hides the descendants.
class MeshCombiner : public Component {
public:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(MeshCombiner, (Component), (), (), ())
};

} // namespace rz
