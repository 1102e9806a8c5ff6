/*
 * Turns a GLB into a flat list of nodes in which each parent comes before its children. The file
 * is read through the asset cache. FindMesh and BuildUnder only read the list, so one loaded file
 * can be built many times, and the objects made from it share its meshes and materials.
 */
#include "platform/render/ModelFile.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/geometry/Gltf.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

const AssetCache::Preloader preloader(".glb", ModelFile::Load);

} // namespace

std::shared_ptr<ModelFile> ModelFile::Load(std::string_view address) {
    return AssetCache::Get<ModelFile>(
        address, [&] { return std::make_shared<ModelFile>(ReadGlb(Resources::Read(address), address)); });
}

ModelFile::ModelFile(ModelData model) {
    // A root with neither a mesh nor a transform of its own adds nothing, so its children become
    // the top nodes. A root that is moved, turned or scaled must stay, or its children would lose
    // that.
    if (!model.mesh.indices.empty() || Compose(model.position, model.rotation, model.scale) != Matrix4(1)) {
        Add(model, -1);
    } else {
        for (ModelData& child : model.children) Add(child, -1);
    }
}

// Moves the mesh out of the data, which is used up afterwards. A parent of -1 marks a top node.
void ModelFile::Add(ModelData& data, int parent) {
    Node node{data.name, parent, data.position, data.rotation, data.scale};
    if (!data.mesh.indices.empty()) {
        node.mesh = std::make_shared<Mesh>(std::move(data.mesh), std::move(data.distantIndices));
        node.mesh->name = data.name;
        node.material = MaterialOf(data);
    }
    // The index is the place that the node is about to take. A root with children A and B, where A
    // has a child C, is stored as root 0, A 1, C 2 and B 3, with parents -1, 0, 1 and 0.
    const int index = static_cast<int>(_nodes.size());
    _nodes.push_back(std::move(node));
    for (ModelData& child : data.children) Add(child, index);
}

std::shared_ptr<Material> ModelFile::MaterialOf(const ModelData& data) const {
    // A material file with the name that the model gives takes precedence over the model's own
    // values.
    if (Material::Exists(data.material)) return Material::Load(data.material);
    // Nodes must share a material to be drawn together.
    for (const Node& node : _nodes) {
        const Material* other = node.material.get();
        // These four values are enough to compare, since the specular and the blend made below
        // follow from the roughness and the colour's alpha.
        if (other && other->name == data.material && other->color == data.color && other->metallic == data.metallic &&
            other->roughness == data.roughness) {
            return node.material;
        }
    }
    // A roughness of 0.3 gives a specular of 0.05, and one of 0.5 gives none. An alpha below 1
    // makes the material blended.
    return std::make_shared<Material>(Material{.name = data.material,
                                               .color = data.color,
                                               .metallic = data.metallic,
                                               .specular = data.roughness < 0.5f ? 0.05f : 0,
                                               .roughness = data.roughness,
                                               .blend = data.color.a < 1 ? Blend::Alpha : Blend::Opaque});
}

std::shared_ptr<Mesh> ModelFile::FindMesh(std::string_view name) const {
    for (const Node& node : _nodes) {
        // A node without a mesh is passed over even if its name fits. An empty name takes the
        // first mesh in the list.
        if (node.mesh && (name.empty() || node.name == name)) return node.mesh;
    }
    return nullptr;
}

void ModelFile::BuildUnder(SceneObject& parent, const std::shared_ptr<Material>& replacement) const {
    // Runs parallel to the nodes, so a node's parent index finds its object, which already exists
    // because parents come first.
    std::vector<SceneObject*> objects;
    for (const Node& node : _nodes) {
        SceneObject& object = SceneObject::Create(node.name, node.parent < 0 ? parent : *objects[node.parent]);
        objects.push_back(&object);
        object.SetLayer(parent.GetLayer());
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        // The material is shared and not copied, so a change to it shows on every object built
        // with it.
        if (node.mesh) object.AddComponent<MeshRenderer>(node.mesh, replacement ? replacement : node.material);
    }
}

} // namespace rz
