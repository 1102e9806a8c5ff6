/*
 * Declares the bar that shows the player's balances, level and account. Its refreshes are split by
 * source, so that a change of nickname or login does not redraw the balances.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class CanvasGroup;
class Image;
class Label;
class ProgressBar;

// The bar over the garage's windows: the player, the level and the balances. The dialog manager opens and closes it.
class TopPanelDialog : public BasePanelDialog {
public:
    void OnOpen(const Params& param) override;
    // Covers the balances, the level and the button state, but not the account.
    void UpdateView() override;

    void OpenSettings();
    void OpenGetGoldWindow();
    void OpenUserProfileDialog();
    void OpenExclusiveDialog();
    // Affects the two buttons named, not the gold or the offers button.
    void ProfileAndSettingsButtonInteractable(bool act);

private:
    void ExpView();
    // Runs on opening and whenever the nickname or club event fires.
    void UpdateUserData();
    // Runs on opening and whenever the social event fires.
    void UpdateSocialInfo();

    Ref<Label> _money;
    Ref<Label> _gold;
    Ref<ProgressBar> _expSlider;
    Ref<Label> _levelText;
    // Visible exactly when nobody is logged in.
    Ref<SceneObject> _defaultUserImage;
    Ref<Image> _fbUserImage;
    Ref<Label> _fbUserNameText;
    Ref<Label> nicknameText;
    Ref<Label> clubText;
    Ref<CanvasGroup> userimageCanvasgroup;
    Ref<CanvasGroup> profileCanvasGroup;
    Ref<CanvasGroup> settingsButtonCanvasGroup;

    // The private fields are listed by name, so renaming one here means renaming it in the list as
    // well.
    BOOST_DESCRIBE_CLASS(TopPanelDialog, (BasePanelDialog),
                         (OpenSettings, OpenGetGoldWindow, OpenUserProfileDialog, OpenExclusiveDialog), (),
                         (_money, _gold, _expSlider, _levelText, _defaultUserImage, _fbUserImage, _fbUserNameText,
                          nicknameText, clubText, userimageCanvasgroup, profileCanvasGroup, settingsButtonCanvasGroup))
};

} // namespace rz
