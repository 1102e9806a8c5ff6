#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// The terms of use, shown at every start until they are accepted. The only other way out is to leave the game.
class SequrityTermsDialog : public BaseDialog {
public:
    void Accept();
    void Quit();
    void BackButtonActions() override { Quit(); }

    // Runs `then` once the terms are accepted and their window is gone: it covers every window, and its back key
    // would close another one unseen.
    static void AfterAccepted(Owner owner, Action then);

private:
    BOOST_DESCRIBE_CLASS(SequrityTermsDialog, (BaseDialog), (Accept, Quit), (), ())
};

} // namespace rz
