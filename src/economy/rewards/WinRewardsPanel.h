#pragma once

#include "economy/wallet/EventReward.h"
#include "platform/scene/Component.h"

namespace rz {

class Label;

// The row of one kind of reward. It stays hidden until a line of its kind is shown.
class RewardViewItem : public Component {
public:
    CurrencyItemID itemID = CurrencyItemID::NONE;
    Ref<Label> amountText;

    BOOST_DESCRIBE_CLASS(RewardViewItem, (Component), (itemID, amountText), (), ())
};

// Shows what an event pays, one row for each kind among its children.
class WinRewardsPanel : public Component {
public:
    // Doubled shows twice each amount but respect.
    void UpdateUI(const std::vector<EventReward>& rewards, bool multiplyReward);

    // Pays each line once for the life of `paid`; a line without a row is paid all the same.
    static void Pay(const std::vector<EventReward>& rewards, bool doubled, bool& paid);

    BOOST_DESCRIBE_CLASS(WinRewardsPanel, (Component), (), (), ())
};

} // namespace rz
