#pragma once

#include "modes/hopping/BaseBetDialog.h"

namespace rz {

// The bet against the recording that the search found, within the location's limits.
class OnlineHoppingBetDialog : public BaseBetDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Limits LimitsAt(const LocationData& location) const override;
    bool IsOnline() const override { return true; }
    void SetOnlineOponent();

    BOOST_DESCRIBE_CLASS(OnlineHoppingBetDialog, (BaseBetDialog), (), (), ())
};

} // namespace rz
