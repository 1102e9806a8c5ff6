#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Offers the common answers, or a mail to support.
class SendEmailDialog : public BasePopUpDialog {
public:
    void SendEmail();
    void OpenFAQ();

    BOOST_DESCRIBE_CLASS(SendEmailDialog, (BasePopUpDialog), (SendEmail, OpenFAQ), (), ())
};

} // namespace rz
