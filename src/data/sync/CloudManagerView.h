#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;

// One side of the cloud window.
class CloudManagerView : public Component {
public:
    void UpdateView(int level, int money, int gold, int carsCount, const std::string& syncDate);
    // For a save whose figures cannot be read.
    void ShowUnknown(const std::string& syncDate);

private:
    Ref<Label> levelText;
    Ref<Label> moneyText;
    Ref<Label> goldText;
    Ref<Label> carsCountText;
    // May be empty.
    Ref<Label> syncDateText;

    BOOST_DESCRIBE_CLASS(CloudManagerView, (Component), (), (),
                         (levelText, moneyText, goldText, carsCountText, syncDateText))
};

} // namespace rz
