#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Opened with the actor number of the player who is to go.
class KickReasonDialog : public BasePopUpDialog {
public:
    std::vector<std::string> DefaultResons{"High Ping", "Spam / Flood", "Threats", "Scams, and Other Malicious Conduct",
                                           "Bad Behaviour"};

    void OnOpen(const Params& param) override;
    void SelectReason(const std::string& reason);

private:
    void AddRow(const std::string& reason, bool isMyReason);

    int playerForKick = 0;
    Ref<SceneObject> content;

    BOOST_DESCRIBE_CLASS(KickReasonDialog, (BasePopUpDialog), (DefaultResons), (), (playerForKick, content))
};

} // namespace rz
