#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// About the game; all of it is in the template.
class CreditsDialog : public BasePopUpDialog {
    BOOST_DESCRIBE_CLASS(CreditsDialog, (BasePopUpDialog), (), (), ())
};

} // namespace rz
