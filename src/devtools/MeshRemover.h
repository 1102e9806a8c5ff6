#pragma once

#include "platform/scene/Component.h"

namespace rz {

class BoxCollider;
class MeshRenderer;

// Cuts pieces out of a model by hand: Q takes away the triangle under the pointer, and GetMesh every vertex inside a
// box, with the triangles that used them.
class MeshRemover : public Component {
public:
    Ref<BoxCollider> boxCol;
    Ref<MeshRenderer> mfilter;
    std::vector<Vector3> boundspositions;
    std::vector<Vector3> allVertices;
    std::vector<Vector3> newMeshVertices;

    void OnFrame() override;
    void GetMesh();
    // Moves the triangles after this one forward by one, up to an entry of -1. The list keeps its length, so its last
    // triangle then stands twice.
    static std::vector<int>& RemoveTriangle(int triangle, std::vector<int>& tris);

private:
    BOOST_DESCRIBE_CLASS(MeshRemover, (Component), (boxCol, mfilter, GetMesh), (), ())
};

} // namespace rz
