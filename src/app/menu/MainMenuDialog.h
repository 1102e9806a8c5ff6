#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// The first window, over the player's car. Opening it does the chores of a new visit.
class MainMenuDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;
    // The back key does not close it; pressed twice within a second, it leaves the game.
    void BackButtonActions() override {}
    void OnFrame() override;

    void OpenGarage();
    void OpenSettings();
    void LoginToFB();

private:
    // Moves the garage of an older build to a key a car, once.
    static void ResaveCars();

    Ref<SceneObject> connectButton;
    Ref<SceneObject> notNowButton;
    Ref<SceneObject> _quitHint;
    double doubleClickStart = -1;

    BOOST_DESCRIBE_CLASS(MainMenuDialog, (BaseDialog), (OpenGarage, OpenSettings, LoginToFB), (),
                         (connectButton, notNowButton, _quitHint, doubleClickStart))
};

} // namespace rz
