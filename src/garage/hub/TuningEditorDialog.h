#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// A window that the tuning hub opens, and whose way back leads there.
class TuningEditorDialog : public BasePanelDialog {
public:
    void BackButtonActions() override;

private:
    BOOST_DESCRIBE_CLASS(TuningEditorDialog, (BasePanelDialog), (), (), ())
};

} // namespace rz
