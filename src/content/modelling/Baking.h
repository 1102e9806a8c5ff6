#pragma once

#include "platform/geometry/ModelData.h"

namespace rz::content {

class TriangleTree;

struct OcclusionOptions {
    int rays = 32;
    // What is farther away casts no shade.
    float reach = 0.6f;
    // Rays start this far off the surface, so that smaller details cast no shade either.
    float lift = 0.004f;
};

// Fills `occlusion` of a mesh that has normals, and is in the same space as the occluders.
void BakeOcclusion(MeshData& mesh, const TriangleTree& occluders, const OcclusionOptions& options = {});
// Every mesh of the model is shaded by all of them.
void BakeOcclusion(ModelData& model, const OcclusionOptions& options = {});

// Every mesh of the model as one, in the space of its parent.
MeshData Flattened(const ModelData& model);

// Fewer triangles over the same vertices, straying about `error` metres at most. Pieces smaller than that vanish.
std::vector<std::uint32_t> DistantIndices(const MeshData& mesh, float error);
void AddDistantIndices(ModelData& model, float error);
// Fewer triangles, straying `error` metres at most, where the surface is flat and evenly shaded and coloured; the
// rest keeps all of them, and so its light. Only the vertices still used are kept.
MeshData Simplified(const MeshData& mesh, float error);

} // namespace rz::content
