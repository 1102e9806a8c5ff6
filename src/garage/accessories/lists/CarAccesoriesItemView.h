#pragma once

#include "garage/accessories/AccessoriesData.h"
#include "platform/scene/Component.h"

namespace rz {

class AccessoriesDialog;
class Image;
class Label;

// An accessory of the car in the list: its picture, its group and a tick. A tap selects it or lets it go.
class CarAccesoriesItemView : public Component {
public:
    void SetData(const AccessoriesData& record, AccessoriesDialog& dialog);
    void UpdateGroup(int group);
    void OnSelect();
    void OnDeselect();
    void OnClick();

    AccessoriesData data;
    bool selected = false;

private:
    Ref<AccessoriesDialog> accesorsDialog;
    Ref<Image> _picture;
    Ref<SceneObject> checkboxSelector;
    Ref<Label> groupText;
    Ref<Image> groupMark;

    BOOST_DESCRIBE_CLASS(CarAccesoriesItemView, (Component), (OnClick, selected), (),
                         (_picture, checkboxSelector, groupText, groupMark))
};

} // namespace rz
