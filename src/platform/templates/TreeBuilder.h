#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/templates/Markup.h"

namespace rz {

// Turns a sleeping object into the tree that expanded markup describes.
void BuildTree(const Markup& expanded, SceneObject& root);

} // namespace rz
