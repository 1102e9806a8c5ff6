#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Its template holds a UIButtonLanguage for each language.
class SelectLanguageDialog : public BasePopUpDialog {
    BOOST_DESCRIBE_CLASS(SelectLanguageDialog, (BasePopUpDialog), (), (), ())
};

} // namespace rz
