#include "content/modelling/Baking.h"

#include <meshoptimizer.h>

#include "content/modelling/TriangleTree.h"

namespace rz::content {
namespace {

Matrix4 PoseOf(const ModelData& node) {
    return Compose(node.position, node.rotation, node.scale);
}

void BakeNode(ModelData& node, const Matrix4& parent, const TriangleTree& occluders, const OcclusionOptions& options) {
    const Matrix4 pose = parent * PoseOf(node);
    MeshData posed = node.mesh;
    posed.Transform(pose);
    BakeOcclusion(posed, occluders, options);
    node.mesh.occlusion = std::move(posed.occlusion);
    for (ModelData& child : node.children) BakeNode(child, pose, occluders, options);
}

} // namespace

void BakeOcclusion(MeshData& mesh, const TriangleTree& occluders, const OcclusionOptions& options) {
    // A sunflower spiral lifted onto the hemisphere weights by the cosine. All vertices share it: noise would show.
    constexpr float GoldenAngle = 2.39996323f;
    std::vector<Vector3> spiral;
    for (int i = 0; i < options.rays; ++i) {
        const float share = (i + 0.5f) / options.rays, radius = glm::sqrt(share);
        spiral.emplace_back(radius * glm::cos(i * GoldenAngle), radius * glm::sin(i * GoldenAngle),
                            glm::sqrt(1 - share));
    }

    mesh.occlusion.assign(mesh.positions.size(), 1);
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        const Vector3 normal = mesh.normals[i];
        const Vector3 across = Normalized(glm::cross(normal, Vector3(0.48f, 0.6f, 0.64f)));
        const glm::mat3 frame(across, glm::cross(normal, across), normal);
        const Vector3 origin = mesh.positions[i] + normal * options.lift;
        int open = 0;
        for (const Vector3& direction : spiral) open += !occluders.Blocks({origin, frame * direction}, options.reach);
        mesh.occlusion[i] = float(open) / options.rays;
    }
}

void BakeOcclusion(ModelData& model, const OcclusionOptions& options) {
    BakeNode(model, Matrix4(1), TriangleTree(Flattened(model)), options);
}

MeshData Flattened(const ModelData& model) {
    MeshData all = model.mesh;
    for (const ModelData& child : model.children) all.Append(Flattened(child));
    all.Transform(PoseOf(model));
    return all;
}

std::vector<std::uint32_t> DistantIndices(const MeshData& mesh, float error) {
    if (mesh.indices.empty()) return {};
    const float* positions = &mesh.positions.front().x;
    const float extent = meshopt_simplifyScale(positions, mesh.positions.size(), sizeof(Vector3));
    std::vector<std::uint32_t> indices(mesh.indices.size());
    indices.resize(meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                    mesh.positions.size(), sizeof(Vector3), 0, error / extent, 0, nullptr));
    return indices;
}

void AddDistantIndices(ModelData& model, float error) {
    model.distantIndices = DistantIndices(model.mesh, error);
    for (ModelData& child : model.children) AddDistantIndices(child, error);
}

} // namespace rz::content
