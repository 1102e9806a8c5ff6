#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Its template holds a UIButtonLanguage for each language.
class SelectLanguageDialog : public BaseDialog {
    BOOST_DESCRIBE_CLASS(SelectLanguageDialog, (BaseDialog), (), (), ())
};

} // namespace rz
