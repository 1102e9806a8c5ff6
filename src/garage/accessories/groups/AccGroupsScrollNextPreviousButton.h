#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;

// Turns the page of the published groups.
class AccGroupsScrollNextPreviousButton : public Component {
public:
    void Init(bool isNext, int limit);
    void OnClick();

    bool isNextButton = false;

private:
    Ref<Label> buttonText;

    BOOST_DESCRIBE_CLASS(AccGroupsScrollNextPreviousButton, (Component), (OnClick, isNextButton), (), (buttonText))
};

} // namespace rz
