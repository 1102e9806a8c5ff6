#include "devtools/PrefabReplacer.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(PrefabReplacer);

void PrefabReplacer::Replace() {
    for (const Ref<SceneObject>& replaced : replaceObjects) {
        SceneObject& copy = prefab->Instantiate(replaced->Parent());
        copy.SetLocalPosition(replaced->LocalPosition());
        copy.SetLocalScale(replaced->LocalScale());
        copy.SetLocalRotation(replaced->LocalRotation());
    }
    for (const Ref<SceneObject>& replaced : replaceObjects) Destroy(replaced);
    replaceObjects.clear();
}

} // namespace rz
