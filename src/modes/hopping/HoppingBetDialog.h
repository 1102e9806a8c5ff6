#pragma once

#include "modes/hopping/BaseBetDialog.h"

namespace rz {

// The bet against a bot, which it draws.
class HoppingBetDialog : public BaseBetDialog {
public:
    void OnOpen(const Params& param) override;

private:
    Limits LimitsAt(const LocationData&) const override { return {0, 10000, 5000}; }
    bool IsOnline() const override { return false; }
    void GetRandomOponent();

    BOOST_DESCRIBE_CLASS(HoppingBetDialog, (BaseBetDialog), (), (), ())
};

} // namespace rz
