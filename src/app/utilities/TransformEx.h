#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

// A deep search by name is SceneObject::FindDeep.
namespace rz::TransformEx {

// Destroys every child, or every child but those of this name. An empty handle is ignored.
void Clear(Ref<SceneObject> object, std::optional<std::string_view> beside = {});
// To the world's origin, with no turn or scale of its own.
void ResetTransformation(SceneObject& object);

Vector3 ExtractPosition(const Matrix4& matrix);
Quaternion ExtractRotation(const Matrix4& matrix);
Vector3 ExtractScale(const Matrix4& matrix);
// Takes the matrix's scale as the local one, and its turn and place as those in the world.
void FromMatrix(SceneObject& object, const Matrix4& matrix);

} // namespace rz::TransformEx
