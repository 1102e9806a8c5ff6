#pragma once

#include <cstddef>

// What is alive in every scene, with what waits for the end of the frame to be destroyed: what a leak makes grow.
namespace rz::Census {

size_t SceneObjects();
size_t Components();

// For the scene's own bookkeeping.
void CountComponents(std::ptrdiff_t change);

} // namespace rz::Census
