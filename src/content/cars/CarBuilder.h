#pragma once

#include "content/cars/CarDescription.h"
#include "platform/geometry/ModelData.h"

namespace rz::content {

// The nodes that docs/cars.md lists, not yet baked. Throws an Error with the file and line of a mistake.
ModelData BuildCar(const CarDescription& car);
// Adds the occlusion and the distant triangles, which is most of the work.
void BakeCar(ModelData& model);

// What shows only when it is chosen or switched on, and so neither casts shade nor counts as the stock car.
bool IsOptionalNode(const ModelData& node);

} // namespace rz::content
