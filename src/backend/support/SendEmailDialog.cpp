/*
 * Hands the mail to ReportManager and stays open, or opens the FAQ and closes.
 */
#include "backend/support/SendEmailDialog.h"

#include "app/Links.h"
#include "backend/support/ReportManager.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/web/Web.h"

namespace rz {

RZ_COMPONENT(SendEmailDialog);

void SendEmailDialog::SendEmail() {
    ReportManager::ins->SendEmail();
}

void SendEmailDialog::OpenFAQ() {
    const std::string page = Links::Find("faq");
    // A link found under "faq" takes precedence over the home address.
    Device::OpenUrl(page.empty() ? Web::GetHome().url + "faq" : page);
    Close();
}

} // namespace rz
