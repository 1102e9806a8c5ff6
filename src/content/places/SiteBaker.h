#pragma once

#include "content/places/Site.h"
#include "platform/geometry/ModelData.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// Starts the names of the nodes that stand in for all the others from far away.
inline constexpr std::string_view FarPrefix = "Far";

// Lights the site as the attributes of its model say, and joins its pieces into a node for each material.
ModelData BakeSite(const Markup& model, const Site& site);

} // namespace rz::content
