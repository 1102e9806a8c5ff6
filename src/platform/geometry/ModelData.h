#pragma once

#include <string>

#include "platform/geometry/MeshData.h"

namespace rz {

// A node of a model, in the engine's own axes.
struct ModelData {
    std::string name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};

    // Empty for a node that only holds others or marks a place.
    MeshData mesh;
    // The mesh's triangles for the distance, over the same vertices; may be empty.
    std::vector<std::uint32_t> distantIndices;
    // The address of a material without its ending, such as "Materials/Car/Chrome".
    std::string material;
    // What the file itself says of that material, for when no material has the address.
    Color color = Colors::White;
    float metallic = 0;
    float roughness = 0.6f;

    std::vector<ModelData> children;
};

} // namespace rz
