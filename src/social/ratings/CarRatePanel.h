/*
 * Declares a panel that keeps no car or marks of its own, only its widgets, so UpdateView must be
 * called again whenever either changes.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;

// The marks of the car on show.
class CarRatePanel : public Component {
public:
    void UpdateView();

private:
    Ref<Image> rateFill;
    Ref<Label> ratesCountText;
    Ref<Label> commentsCountText;
    Ref<Label> carNameText;
    Ref<Label> rateValueText;

    BOOST_DESCRIBE_CLASS(CarRatePanel, (Component), (UpdateView), (),
                         (rateFill, ratesCountText, commentsCountText, carNameText, rateValueText))
};

} // namespace rz
