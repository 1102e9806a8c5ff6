#include "app/utilities/TransformEx.h"

namespace rz::TransformEx {

void Clear(Ref<SceneObject> object, std::optional<std::string_view> beside) {
    if (!object) return;
    for (SceneObject* child : object->Children()) {
        if (child->name != beside) Destroy(child);
    }
}

void ResetTransformation(SceneObject& object) {
    object.SetPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vector3(1));
}

Vector3 ExtractPosition(const Matrix4& matrix) {
    return Vector3(matrix[3]);
}

Quaternion ExtractRotation(const Matrix4& matrix) {
    return LookRotation(Vector3(matrix[2]), Vector3(matrix[1]));
}

Vector3 ExtractScale(const Matrix4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void FromMatrix(SceneObject& object, const Matrix4& matrix) {
    object.SetLocalScale(ExtractScale(matrix));
    object.SetRotation(ExtractRotation(matrix));
    object.SetPosition(ExtractPosition(matrix));
}

} // namespace rz::TransformEx
