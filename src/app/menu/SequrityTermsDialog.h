#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// The terms of use, shown at every start until they are accepted. The only other way out is to leave the game.
class SequrityTermsDialog : public BaseDialog {
public:
    void Accept();
    void Quit();
    void BackButtonActions() override { Quit(); }

private:
    BOOST_DESCRIBE_CLASS(SequrityTermsDialog, (BaseDialog), (Accept, Quit), (), ())
};

} // namespace rz
