#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace rz {

class Mesh;
class SceneObject;
struct Material;
struct ModelData;

// A model whose meshes and materials are ready to be shared by every object that shows it. It may be made on
// any thread.
class ModelFile {
public:
    // A .glb file. Throws an Error that names it.
    static std::shared_ptr<ModelFile> Load(std::string_view address);

    explicit ModelFile(ModelData model);

    // Null when no node of that name has one. An empty name finds the first.
    std::shared_ptr<Mesh> FindMesh(std::string_view node) const;
    // Makes an object for each node, with a MeshRenderer if it has a mesh. A root that only holds the others is
    // left out.
    void BuildUnder(SceneObject& parent, const std::shared_ptr<Material>& replacement = {}) const;

private:
    struct Node {
        std::string name;
        // An earlier node, or -1.
        int parent;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };

    void Add(ModelData& data, int parent);
    std::shared_ptr<Material> MaterialOf(const ModelData& data) const;

    std::vector<Node> _nodes;
};

} // namespace rz
