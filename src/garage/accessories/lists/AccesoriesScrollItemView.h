#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;
struct AccessoryInfo;

// A model of the catalogue; a tap picks it.
class AccesoriesScrollItemView : public Component {
public:
    void Init(const AccessoryInfo& model);
    void Select();

    std::string id;

private:
    Ref<Label> idText;
    Ref<Image> _picture;

    BOOST_DESCRIBE_CLASS(AccesoriesScrollItemView, (Component), (Select, id), (), (idText, _picture))
};

} // namespace rz
