#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// Parameter 0, if there is one: a message in place of the usual one.
class NoInternetConnectionDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Ref<Label> messageText;

    BOOST_DESCRIBE_CLASS(NoInternetConnectionDialog, (BasePopUpDialog), (), (), (messageText))
};

} // namespace rz
