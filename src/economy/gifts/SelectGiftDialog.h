#pragma once

#include "app/dialogs/BaseDialog.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

class Image;
class Label;
class SelectGiftDialog;
class Texture;

struct GiftRewardData {
    std::shared_ptr<Texture> sprite;
    int amount = 0;
    Color imageColor = Colors::White;
};

// A face-down card, which a tap turns over.
class GiftCardAnimation : public Component, public PointerHandler {
public:
    Ref<CanvasGroup> canvasGroup;

    void OnPointerClick(const PointerEvent&) override { PlayOpenReward(); }
    void PlayOpenReward();

private:
    Ref<CanvasGroup> rewardPanel;
    Ref<Label> rewardText;
    Ref<Image> rewardImage;
    Ref<SelectGiftDialog> dialog;

    BOOST_DESCRIBE_CLASS(GiftCardAnimation, (Component), (canvasGroup), (),
                         (rewardPanel, rewardText, rewardImage, dialog))
};

// A free pick of one card. Parameter 0: the title. Closed before the pick, it comes back.
class SelectGiftDialog : public BasePopUpDialog {
public:
    // Opens it now, or after the one that is open.
    static void Offer(std::string title);

    void OnOpen(const Params& param) override;
    void BackButtonActions() override;
    void OnDialogClose() override;

    // Draws and grants the prize; none after the first time.
    std::optional<GiftRewardData> GetGiftReward();
    void DisableAllCards();

private:
    Color goldColor = Colors::White;
    std::shared_ptr<Texture> goldSprite;
    std::shared_ptr<Texture> moneySprite;
    Ref<Label> titleText;
    std::vector<Ref<GiftCardAnimation>> cards;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> _hint;
    float _passedOverAlpha = 1;
    std::string _title;
    bool _picked = false;

    BOOST_DESCRIBE_CLASS(SelectGiftDialog, (BasePopUpDialog), (), (),
                         (goldColor, goldSprite, moneySprite, titleText, cards, closeButton, _hint, _passedOverAlpha))
};

} // namespace rz
