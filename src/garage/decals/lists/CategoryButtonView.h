#pragma once

#include "garage/decals/DecalCategory.h"
#include "platform/scene/Component.h"

namespace rz {

class Icon;
class Label;

struct CategoryButtonData {
    std::string labelName;
    std::string icon;
    // Whose atlases it shows, in order.
    std::vector<DecalCategory> categories;
};
BOOST_DESCRIBE_STRUCT(CategoryButtonData, (), (labelName, icon, categories))

// A page of the decal catalogue.
class CategoryButtonView : public Component {
public:
    CategoryButtonData data;
    Ref<SceneObject> checkmark;

    void Init(const CategoryButtonData& entry);
    void OnClick();

private:
    Ref<Label> label;
    Ref<Icon> _icon;

    BOOST_DESCRIBE_CLASS(CategoryButtonView, (Component), (checkmark, OnClick), (), (label, _icon))
};

} // namespace rz
