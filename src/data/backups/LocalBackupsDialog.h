#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Toggle;

// Lists the snapshots on the device, newest first, with the switch of the daily one.
class LocalBackupsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void SetupBackups(bool val);

private:
    void LoadBackups();

    Ref<SceneObject> content;
    Ref<SceneObject> _empty;
    Ref<Toggle> toggleBackups;

    BOOST_DESCRIBE_CLASS(LocalBackupsDialog, (BasePopUpDialog), (SetupBackups), (), (content, _empty, toggleBackups))
};

} // namespace rz
