#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;

// Shows the catalogue's models of one tag.
class ButtonTagAccessories : public Component {
public:
    void Init(const std::string& tag);
    void OnClick();

private:
    std::string _tag;
    Ref<Label> label;

    BOOST_DESCRIBE_CLASS(ButtonTagAccessories, (Component), (OnClick), (), (label))
};

} // namespace rz
