#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;

// Opened before the experience is added, so it counts up from the old level. A gift card follows it.
class LevelUpDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

private:
    void CountUpFrom(int level);

    Ref<Label> levelText;
    Ref<Image> fillImageElipse;
    Ref<Image> fillImage1;
    Ref<Image> fillImage2;
    Ref<Image> fillImage3;
    Ref<Image> fillImage4;

    BOOST_DESCRIBE_CLASS(LevelUpDialog, (BasePopUpDialog), (), (),
                         (levelText, fillImageElipse, fillImage1, fillImage2, fillImage3, fillImage4))
};

// Asks for a rating, once in the game's life.
class RateUsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void RateUs();

    BOOST_DESCRIBE_CLASS(RateUsDialog, (BasePopUpDialog), (RateUs), (), ())
};

} // namespace rz
