#pragma once

#include "platform/geometry/ModelData.h"

// Binary glTF. Its axes are right-handed, so X is mirrored on the way in and out. What is baked travels as the
// attributes _OCCLUSION and _LIGHT, and the distant triangles as an accessor that the primitive's extras name. Usable
// from any thread.
namespace rz {

// A file with several root nodes gets a root above them, and a node with several primitives a child for each
// after the first. Throws an Error that starts with `name`.
ModelData ReadGlb(std::string_view bytes, std::string_view name);
std::string WriteGlb(const ModelData& model);

} // namespace rz
