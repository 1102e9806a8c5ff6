#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Prepares a mail to support in the player's own mail program. The game sends nothing itself.
class ReportManager : public Component {
public:
    static inline Ref<ReportManager> ins;

    void OnCreate() override;
    void OpenHelpDialog();
    void SendEmail();
    // With %20 for a blank, as mail programs expect.
    static std::string MyEscapeURL(std::string_view url);

    BOOST_DESCRIBE_CLASS(ReportManager, (Component), (), (), ())
};

} // namespace rz
