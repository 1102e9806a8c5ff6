#pragma once

#include "car/records/MaterialType.h"
#include "platform/scene/Component.h"

namespace rz {

// Gives the accessories or the rim part of the editor above it one of the car's materials, and is ticked while they
// wear it.
class ChangeAccessoriesMaterialButton : public Component {
public:
    void OnClick();
    void ShowTick(MaterialType worn) const { checkmark->SetActive(worn == type); }

    MaterialType type = MaterialType::NONE;

private:
    Ref<SceneObject> checkmark;

    BOOST_DESCRIBE_CLASS(ChangeAccessoriesMaterialButton, (Component), (OnClick, type), (), (checkmark))
};

} // namespace rz
