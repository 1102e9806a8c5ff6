#pragma once

#include <optional>

#include "app/dialogs/BaseDialog.h"
#include "platform/input/ActionMap.h"

namespace rz {

class Label;

// Lists the gamepad's actions, and gives the one that is tapped the next control that is pressed. It works on a copy
// of the hub's map, which is switched off meanwhile.
class KeyMappingDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void BackButtonActions() override;
    void OnFrame() override;

    void RestoreDefaults();
    void Save();

private:
    void Listen(std::optional<size_t> binding);
    void ShowBindings();

    Ref<SceneObject> _list;
    Ref<Label> _status;
    std::vector<Ref<SceneObject>> _rows;
    ActionMap _edited;
    std::optional<size_t> _listening;
    // What is held when the listening starts is not the answer.
    bool _padWasAtRest = false;

    BOOST_DESCRIBE_CLASS(KeyMappingDialog, (BasePopUpDialog), (RestoreDefaults, Save), (), (_list, _status))
};

} // namespace rz
