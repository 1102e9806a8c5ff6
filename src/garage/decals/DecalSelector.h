#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Template;

// Shows the box that the selected decal is projected through.
class DecalSelector : public Component {
public:
    static inline Ref<DecalSelector> ins;

    // Takes the box off the decal that had it.
    void SelectDecal();
    void DeselectDecal();

    void OnCreate() override;

private:
    std::shared_ptr<Template> boxSelectorPrefab;
    Ref<SceneObject> boxSelector;

    BOOST_DESCRIBE_CLASS(DecalSelector, (Component), (), (), (boxSelectorPrefab, boxSelector))
};

} // namespace rz
