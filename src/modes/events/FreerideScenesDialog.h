#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Chooses where to ride: alone, or for the lobby that opened it.
class FreerideScenesDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    void Selectlocation(const std::string& id);

private:
    Ref<SceneObject> warningMemoryPanel;

    BOOST_DESCRIBE_CLASS(FreerideScenesDialog, (BasePopUpDialog), (Selectlocation), (), (warningMemoryPanel))
};

} // namespace rz
