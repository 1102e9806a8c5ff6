#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Searches for a recorded opponent while it is open; closing it drops the reply. Its parameters are the model id, or
// "Random", and what to do once GameEventsManager has the opponent.
class FindingUserDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

private:
    void Fail();

    BOOST_DESCRIBE_CLASS(FindingUserDialog, (BasePopUpDialog), (), (), ())
};

} // namespace rz
