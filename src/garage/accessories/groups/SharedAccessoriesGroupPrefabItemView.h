/*
 * Declares the tile that stands for one group, whichever source it came from. Init has to run
 * before the tile is of use, since it sets the data and the dialog that OnClick reports to.
 */
#pragma once

#include "platform/scene/Component.h"
#include "social/designs/SharedAccessoriesGroup.h"

namespace rz {

class AccessoriesGroupsDialog;
class Label;

// A group in the groups window: one of the player's own, or one that somebody published.
class SharedAccessoriesGroupPrefabItemView : public Component {
public:
    void Init(const AccGrpData& own, int index, AccessoriesGroupsDialog& dialog);
    void Init(const SharedAccessoriesGroup& shared, int index, AccessoriesGroupsDialog& dialog);
    void OnSelect();
    void OnDeselect();
    void OnClick();

    bool isShared = false;
    AccGrpData group;
    // Filled only when isShared is true; group holds the contents in either case.
    SharedAccessoriesGroup sharedGroup;

private:
    void Show(const AccGrpData& data, const std::string& name, const std::string& about);

    int _index = 0;
    // Unset until Init, and a click does nothing until then.
    Ref<AccessoriesGroupsDialog> _dialog;
    Ref<SceneObject> selectedBorders;
    Ref<Label> nameText, _about;

    BOOST_DESCRIBE_CLASS(SharedAccessoriesGroupPrefabItemView, (Component), (OnClick, isShared), (),
                         (selectedBorders, nameText, _about))
};

} // namespace rz
