/*
 * Bakes ambient occlusion into vertices and thins out triangles. Baking casts one shared set of
 * rays from each vertex against a triangle tree; for a model with children, the tree holds all
 * nodes in one space. Thinning comes in two kinds. DistantIndices makes a shorter index list over
 * the same vertices and looks at shape alone, while Simplified makes a new mesh and checks its
 * lighting and colours against the original, round by round.
 */
#include "content/modelling/Baking.h"

#include <meshoptimizer.h>

#include "content/modelling/TriangleTree.h"

namespace rz::content {
namespace {

// A simpler surface may turn the normals by this much, and change the shade and the colours by this much.
const float LeastCosine = glm::cos(glm::radians(2.0f));
constexpr float ShadeChange = 0.03f;
// One and a half steps of an 8-bit channel, measured as a distance over all four channels
// together.
constexpr float ColorChange = 1.5f / 255;
constexpr float UvChange = 1e-3f;
// The last round isn't checked, so at most three rounds can add to what is fixed.
constexpr int MostRounds = 4;

template <class T>
T Blended(const std::vector<T>& values, const std::vector<std::uint32_t>& indices, const TriangleTree::Hit& hit) {
    T sum = values[indices[hit.firstIndex]] * hit.weights.x;
    for (int corner = 1; corner < 3; ++corner)
        sum = sum + values[indices[hit.firstIndex + corner]] * hit.weights[corner];
    return sum;
}

// Whether the simpler surface lights and colours the place of a vertex that it has left out as the vertex did.
bool Matches(const MeshData& mesh, size_t vertex, const std::optional<TriangleTree::Hit>& hit,
             const std::vector<std::uint32_t>& indices) {
    if (!hit) return false;
    // A blend of unit vectors is shorter than one, and the cosine test needs unit length.
    const Vector3 normal = glm::normalize(Blended(mesh.normals, indices, *hit));
    if (glm::dot(normal, mesh.normals[vertex]) < LeastCosine) return false;
    if (!mesh.occlusion.empty() &&
        glm::abs(Blended(mesh.occlusion, indices, *hit) - mesh.occlusion[vertex]) > ShadeChange)
        return false;
    if (!mesh.uvs.empty() && glm::distance(Blended(mesh.uvs, indices, *hit), mesh.uvs[vertex]) > UvChange) return false;
    if (!mesh.colors.empty()) {
        const Color color = Blended(mesh.colors, indices, *hit), own = mesh.colors[vertex];
        if (glm::distance(Vector4(color.r, color.g, color.b, color.a), Vector4(own.r, own.g, own.b, own.a)) >
            ColorChange)
            return false;
    }
    return true;
}

// Only the vertices that the triangles use, in the order of first use, which keeps a triangle's close in memory.
MeshData Compacted(const MeshData& mesh, const std::vector<std::uint32_t>& indices) {
    constexpr std::uint32_t Unused = ~0u;
    std::vector<std::uint32_t> remap(mesh.positions.size(), Unused);
    MeshData result;
    for (const std::uint32_t index : indices) {
        if (remap[index] == Unused) {
            remap[index] = static_cast<std::uint32_t>(result.positions.size());
            result.positions.push_back(mesh.positions[index]);
        }
        result.indices.push_back(remap[index]);
    }
    // Runs after the loop above, when the number of vertices is final. A channel that the mesh
    // lacks stays empty instead of being filled with zeros.
    const auto keep = [&](const auto& from, auto& to) {
        if (from.empty()) return;
        to.resize(result.positions.size());
        for (size_t i = 0; i < from.size(); ++i) {
            if (remap[i] != Unused) to[remap[i]] = from[i];
        }
    };
    keep(mesh.normals, result.normals);
    keep(mesh.uvs, result.uvs);
    keep(mesh.uvs2, result.uvs2);
    keep(mesh.colors, result.colors);
    keep(mesh.occlusion, result.occlusion);
    keep(mesh.bakedLight, result.bakedLight);
    return result;
}

Matrix4 PoseOf(const ModelData& node) {
    return Compose(node.position, node.rotation, node.scale);
}

// Works on a copy posed in the model's space, where the occluders are, and takes back just the
// occlusion. The node's own vertices keep their local positions.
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
        // 24 rays run from nearly upright, 0.99 along the normal, to nearly flat, 0.14 along it.
        // Squares of radius and height add up to 1, so each direction has unit length.
        const float share = (i + 0.5f) / options.rays, radius = glm::sqrt(share);
        spiral.emplace_back(radius * glm::cos(i * GoldenAngle), radius * glm::sin(i * GoldenAngle),
                            glm::sqrt(1 - share));
    }

    // A mesh without normals skips the loop and stays fully open.
    mesh.occlusion.assign(mesh.positions.size(), 1);
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        const Vector3 normal = mesh.normals[i];
        // Any direction across the normal will do. The fixed vector is oblique, so that normals
        // along the axes, which would make the product vanish with an axis vector, stay well clear
        // of it.
        const Vector3 across = Normalized(glm::cross(normal, Vector3(0.48f, 0.6f, 0.64f)));
        const glm::mat3 frame(across, glm::cross(normal, across), normal);
        // Starts a little off the surface, or the rays would hit the very triangles that the
        // vertex belongs to.
        const Vector3 origin = mesh.positions[i] + normal * options.lift;
        int open = 0;
        for (const Vector3& direction : spiral) open += !occluders.Blocks({origin, frame * direction}, options.reach);
        // The share of rays that met nothing within reach: 18 of 24 give 0.75.
        mesh.occlusion[i] = float(open) / options.rays;
    }
}

// The tree is made of the whole model, so its nodes shade one another.
void BakeOcclusion(ModelData& model, const OcclusionOptions& options) {
    BakeNode(model, Matrix4(1), TriangleTree(Flattened(model)), options);
}

// Each child returns in its parent's space, so posing the sum once per level brings everything
// into the space around the root, the root's own pose included. BakeNode multiplies the same
// poses.
MeshData Flattened(const ModelData& model) {
    MeshData all = model.mesh;
    for (const ModelData& child : model.children) all.Append(Flattened(child));
    all.Transform(PoseOf(model));
    return all;
}

std::vector<std::uint32_t> DistantIndices(const MeshData& mesh, float error) {
    if (mesh.indices.empty()) return {};
    const float* positions = &mesh.positions.front().x;
    // The simplifier takes its error as a share of the mesh's extent: 0.012 on a mesh 0.6 across
    // is 0.02.
    const float extent = meshopt_simplifyScale(positions, mesh.positions.size(), sizeof(Vector3));
    // The output needs room for as many indices as go in, and is cut to the returned count
    // afterwards. The target count of 0 leaves the error as the limit.
    std::vector<std::uint32_t> indices(mesh.indices.size());
    indices.resize(meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                    mesh.positions.size(), sizeof(Vector3), 0, error / extent, 0, nullptr));
    return indices;
}

// Each round starts again from the original triangles, with more of them fixed than before, until
// no left-out vertex looks wrong or the rounds run out.
MeshData Simplified(const MeshData& mesh, float error) {
    if (mesh.indices.empty()) return mesh;
    const float* positions = &mesh.positions.front().x;
    const float extent = meshopt_simplifyScale(positions, mesh.positions.size(), sizeof(Vector3));
    // The triangles around a vertex that the simpler surface would light or colour otherwise stay as they are.
    std::vector<bool> fixed(mesh.indices.size() / 3, false);
    std::vector<std::uint32_t> result;
    for (int round = 0; round < MostRounds; ++round) {
        std::vector<std::uint32_t> free, kept;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            auto& to = fixed[i / 3] ? kept : free;
            to.insert(to.end(), mesh.indices.begin() + i, mesh.indices.begin() + i + 3);
        }
        // The edges of what is free stay, so that it still meets what is fixed.
        std::vector<std::uint32_t> fewer(free.size());
        fewer.resize(meshopt_simplify(fewer.data(), free.data(), free.size(), positions, mesh.positions.size(),
                                      sizeof(Vector3), 0, error / extent, meshopt_SimplifyLockBorder, nullptr));
        result = std::move(kept);
        result.insert(result.end(), fewer.begin(), fewer.end());
        if (round + 1 == MostRounds) break;

        std::vector<bool> used(mesh.positions.size(), false);
        for (const std::uint32_t index : result) used[index] = true;
        const TriangleTree surface(MeshData{.positions = mesh.positions, .indices = result});
        std::vector<bool> strays(mesh.positions.size(), false);
        bool any = false;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // A vertex still in use keeps its own values and needs no check. Without normals there
            // is no direction to look in, so the first result stands.
            if (used[i] || mesh.normals.empty()) continue;
            // Looks back along the normal from above: with an error of 0.01 the ray starts 0.02
            // outside and ends 0.02 inside, which allows for a surface that has moved either way.
            const Ray ray{mesh.positions[i] + mesh.normals[i] * (error * 2), -mesh.normals[i]};
            strays[i] = !Matches(mesh, i, surface.Cast(ray, error * 4), result);
            any = any || strays[i];
        }
        if (!any) break;
        for (size_t i = 0; i < mesh.indices.size(); ++i) {
            // Every triangle that touches the vertex is fixed, so the next round keeps the vertex
            // itself. Nothing is ever released again.
            if (strays[mesh.indices[i]]) fixed[i / 3] = true;
        }
    }
    return Compacted(mesh, result);
}

// The error applies in each mesh's own units, before the scale of its node.
void AddDistantIndices(ModelData& model, float error) {
    model.distantIndices = DistantIndices(model.mesh, error);
    for (ModelData& child : model.children) AddDistantIndices(child, error);
}

} // namespace rz::content
