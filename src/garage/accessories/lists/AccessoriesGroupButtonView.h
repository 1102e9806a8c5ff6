#pragma once

#include "platform/scene/Component.h"

namespace rz {

class AccessoriesDialog;
class Image;
class Label;

// A group number in its colour: it gives the selection that group, or selects the group's accessories.
class AccessoriesGroupButtonView : public Component {
public:
    void Init(AccessoriesDialog& dialog, int number, bool forSelectGroup);
    void SetGroup();

    int groupNumber = 0;
    bool isForSelectGroup = false;

private:
    Ref<AccessoriesDialog> dialog;
    Ref<Image> bordersColored;
    Ref<Label> numberText;

    BOOST_DESCRIBE_CLASS(AccessoriesGroupButtonView, (Component), (SetGroup, groupNumber, isForSelectGroup), (),
                         (bordersColored, numberText))
};

} // namespace rz
